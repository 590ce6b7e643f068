/*
 * Forwards the static entry points to the converter in a `Runtime` slot, so that type descriptions
 * it has built can serve later calls.
 */
#include "engine/serialize/SerializeConverter.h"

#include "engine/serialize/BaseConverter.h"
#include "platform/core/Runtime.h"

namespace Kesmer {
namespace {

using namespace platform;

struct ConverterState {
    BaseConverter mConverter;
    bool ThrowException = false;
};

ConverterState& State() {
    return Runtime::Slot<ConverterState>();
}

}  // namespace

void SerializeConverter::Serialize(ConstObjectRef ob, SerializeTool& tool) {
    // `ob` cannot hold a null address here, since its constructor throws on one.
    State().mConverter.Serialize(ob.Type(), ob.Address(), tool);
}

std::shared_ptr<void> SerializeConverter::Deserialize(SerializeTool& tool, const TypeInfo& type) {
    // The null target asks for a new object, which is handed to the caller.
    return State().mConverter.Deserialize(tool, type, nullptr);
}

void SerializeConverter::Deserialize(SerializeTool& tool, ObjectRef obj) {
    // The returned pointer is dropped because a record is filled in place; a root of any other
    // kind is read from the tool but leaves `obj` unchanged.
    State().mConverter.Deserialize(tool, obj.Type(), obj.Address());
}

std::vector<std::shared_ptr<void>> SerializeConverter::DeserializeList(SerializeTool& tool,
                                                                       const TypeInfo& element) {
    return State().mConverter.DeserializeList(tool, element);
}

bool SerializeConverter::ThrowException() {
    return State().ThrowException;
}

void SerializeConverter::SetThrowException(bool throws) {
    State().ThrowException = throws;
}

}  // namespace Kesmer
