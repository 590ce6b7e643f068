#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Kesmer {

class FFieldInfo;

// A back end of the serializer: the format that the walk pushes values into and pops them from. It
// serves one walk at a time. `name` is the member's name, what `ArrayIndexToName` gave for an element,
// or empty for the root. The operations with a body are hooks that a format may leave alone.
class SerializeTool {
public:
    virtual ~SerializeTool() = default;

    virtual void StartSerialize() {}
    virtual void EndSerialize() {}
    // How much data the tool has written, and how much it has left to read, as a reader weighs it: a walk
    // may build only so much for each byte (see `kBuildPerByte`). A tool that answers 0 gets the
    // allowance alone.
    virtual std::size_t WrittenSize() const { return 0; }
    virtual std::size_t ReadableSize() const { return 0; }
    // What `write` stores when it writes into a fresh tool of this kind, so that values that are stored
    // alike can be told.
    virtual std::string StoredForm(const std::function<void(SerializeTool&)>& write) const = 0;
    // Whether every text comes back as it was written, so that texts need no comparing.
    virtual bool KeepsTexts() const { return true; }
    // The element count of a list or array; twice the entry count of a dictionary.
    virtual void PushArrayHead(int len) = 0;
    virtual void PushBool(std::string_view name, bool value) = 0;
    virtual void PushByte(std::string_view name, std::uint8_t value) = 0;
    virtual void PushInt(std::string_view name, int value) = 0;
    virtual void PushFloat(std::string_view name, float value) = 0;
    virtual void PushLong(std::string_view name, std::int64_t value) = 0;
    virtual void PushString(std::string_view name, std::string_view value) = 0;
    // Around a collection or a record, whose content goes to the tool returned.
    virtual SerializeTool& PushComplexBegin(std::string_view /*name*/, const FFieldInfo&) { return *this; }
    virtual void PushComplexEnd(std::string_view /*name*/, const FFieldInfo&, SerializeTool& /*inner*/) {}
    // Before element i, and before the key (2i) and the value (2i + 1) of entry i.
    virtual std::string_view ArrayIndexToName(int /*index*/) { return {}; }
    // True when the back end has written the elements itself.
    virtual bool PushArray(std::string_view /*name*/, const FFieldInfo&, const void* /*list*/,
                           bool /*isArray*/) {
        return false;
    }
    virtual void PushArrayEnd(std::string_view /*name*/, const FFieldInfo&, const void* /*list*/,
                              bool /*isArray*/) {}
    virtual void PushField(std::string_view /*name*/, const FFieldInfo&, const void* /*value*/) {}
    // For an absent record: true writes a default one in its place, false writes nothing.
    virtual bool PushAutoCreate(std::string_view /*name*/, const FFieldInfo&) { return true; }

    virtual void StartDeserialize() {}
    virtual void EndDeserialize() {}
    virtual int PopArrayHead() = 0;
    virtual bool PopBool(std::string_view name) = 0;
    virtual std::uint8_t PopByte(std::string_view name) = 0;
    virtual int PopInt(std::string_view name) = 0;
    virtual float PopFloat(std::string_view name) = 0;
    virtual std::int64_t PopLong(std::string_view name) = 0;
    virtual std::string PopString(std::string_view name) = 0;
    // True when the back end has filled the new, empty list itself.
    virtual bool PopArray(std::string_view /*name*/, const FFieldInfo&, void* /*list*/, bool /*isArray*/) {
        return false;
    }
    virtual void PopArrayEnd(std::string_view /*name*/, const FFieldInfo&, void* /*list*/, bool /*isArray*/) {
    }
    virtual SerializeTool& PopComplexBegin(std::string_view /*name*/, const FFieldInfo&) { return *this; }
    virtual void PopComplexEnd(std::string_view /*name*/, const FFieldInfo&, SerializeTool& /*inner*/) {}
    virtual void PopField(std::string_view /*name*/, const FFieldInfo&) {}
    // For a record that is yet to be made: false reads nothing and yields none.
    virtual bool PopAutoCreate(std::string_view /*name*/, const FFieldInfo&) { return true; }
};

}  // namespace Kesmer
