#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/serialize/PropertyAccessor.h"
#include "platform/core/types/TypeInfo.h"

namespace Kesmer {

class FieldAciton;

enum class FFieldType {
    F_Int,
    F_Bool,
    F_Byte,
    F_Enum,
    F_Float,
    F_Long,
    F_String,
    F_List,
    F_Array,
    F_Dic,
    F_Class
};

// One place where a value can stand: a member of a record, an element, a key or value of a dictionary,
// or the root. The members of a record type hang on a node of their own, its class description, which
// every place of that type shares.
class FFieldInfo {
public:
    bool IsField = true;
    // Sends value access through an accessor, made on first use.
    bool IsCom = false;
    FFieldType FType = FFieldType::F_Int;
    // Set for the scalar kinds.
    const FieldAciton* FunAction = nullptr;
    std::string_view Name;
    // With neither of these the node stands for the value itself.
    const platform::FieldInfo* Info = nullptr;
    const platform::PropertyInfo* proInfo = nullptr;
    // The declared type of the place.
    const platform::TypeInfo* ClassType = nullptr;
    // The element of a list or array, the key of a dictionary, or the class description of a record.
    const FFieldInfo* GenericType1 = nullptr;
    // The value of a dictionary.
    const FFieldInfo* GenericType2 = nullptr;
    // The members of a class description, in stored order.
    std::vector<FFieldInfo> Childs;

    int MaxChildCount() const { return static_cast<int>(Childs.size()); }

    // A node for an element, key or value, which lives as long as this one.
    FFieldInfo& AddPart();

    // This place's value within `obj`, and the store of `obj` as its value within `main`.
    std::shared_ptr<const void> GetVlaue(const void* obj) const;
    void SetValue(void* main, const void* obj) const;

private:
    const INamedMemberAccessor& _CreateAccessor() const;

    std::vector<std::unique_ptr<FFieldInfo>> m_parts;
    mutable std::unique_ptr<INamedMemberAccessor> mProAccessor;
};

}  // namespace Kesmer
