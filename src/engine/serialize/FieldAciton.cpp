/*
 * Moves enumerations through the back end's int operations, with the node's `ClassType` converting
 * between the enumeration and its stored number.
 */
#include "engine/serialize/FieldAciton.h"

#include "engine/serialize/FFieldInfo.h"
#include "engine/serialize/SerializeError.h"

namespace Kesmer {

void Enum_FieldAction::_Serialize(std::string_view name, const FFieldInfo& info, const void* obj,
                                  SerializeTool& tool) const {
    // The check comes before the push, so a refused enumeration adds nothing of its own to the
    // output.
    if (!info.ClassType->IsInt32Enum)
        throw SerializeError(info.ClassType->Name + " is not a 32-bit enumeration");
    tool.PushInt(name, info.ClassType->GetEnum(obj));
}

void Enum_FieldAction::_Deserialize(std::string_view name, const FFieldInfo& info, SerializeTool& tool,
                                    void* obj) const {
    info.ClassType->SetEnum(obj, tool.PopInt(name));
}

}  // namespace Kesmer
