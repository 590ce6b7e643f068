/*
 * Looks up registered types by name and reads lists of them from text for the templates in the
 * header.
 */
#include "engine/runtime/core/ScriptModule.h"

#include <stdexcept>

#include "engine/serialize/StringSerialize.h"
#include "platform/core/types/TypeRegistry.h"

namespace Kesmer {

using namespace platform;

const TypeInfo& ScriptModule::GetType(const std::string& name, const TypeInfo& base) {
    const TypeInfo* type = TypeRegistry::Find(name);
    // A type without a Create function is refused as well, because CreateInstance calls it
    // unchecked.
    if (!type || !type->Create || !type->IsA(base))
        throw std::runtime_error("没有找到" + base.Name + "类型:" + name);
    return *type;
}

std::vector<std::shared_ptr<void>> ScriptModule::ReadElements(const TypeInfo& type, std::string_view text) {
    return StringSerialize::DeserializeList(text, type);
}

}  // namespace Kesmer
