#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/serialize/SerializeTool.h"

namespace Kesmer {

// Moves one scalar, given by its address, to or from a back end. Actions have no state, so one instance
// of each serves every walk.
class FieldAciton {
public:
    virtual void _Serialize(std::string_view name, const FFieldInfo& info, const void* obj,
                            SerializeTool& tool) const = 0;
    virtual void _Deserialize(std::string_view name, const FFieldInfo& info, SerializeTool& tool,
                              void* obj) const = 0;

protected:
    ~FieldAciton() = default;
};

// The action of a type that has a push and a pop operation of its own.
template <class T, auto Push, auto Pop>
class ScalarFieldAction final : public FieldAciton {
public:
    void _Serialize(std::string_view name, const FFieldInfo&, const void* obj,
                    SerializeTool& tool) const override {
        (tool.*Push)(name, *static_cast<const T*>(obj));
    }
    void _Deserialize(std::string_view name, const FFieldInfo&, SerializeTool& tool,
                      void* obj) const override {
        *static_cast<T*>(obj) = (tool.*Pop)(name);
    }
};

using Int_FieldAction = ScalarFieldAction<int, &SerializeTool::PushInt, &SerializeTool::PopInt>;
using Bool_FieldAction = ScalarFieldAction<bool, &SerializeTool::PushBool, &SerializeTool::PopBool>;
using Byte_FieldAction = ScalarFieldAction<std::uint8_t, &SerializeTool::PushByte, &SerializeTool::PopByte>;
using Float_FieldAction = ScalarFieldAction<float, &SerializeTool::PushFloat, &SerializeTool::PopFloat>;
using Long_FieldAction = ScalarFieldAction<std::int64_t, &SerializeTool::PushLong, &SerializeTool::PopLong>;
using String_FieldAction =
    ScalarFieldAction<std::string, &SerializeTool::PushString, &SerializeTool::PopString>;

// An enumeration is stored as its 32-bit value; one with another underlying type cannot be written.
class Enum_FieldAction final : public FieldAciton {
public:
    void _Serialize(std::string_view name, const FFieldInfo& info, const void* obj,
                    SerializeTool& tool) const override;
    void _Deserialize(std::string_view name, const FFieldInfo& info, SerializeTool& tool,
                      void* obj) const override;
};

}  // namespace Kesmer
