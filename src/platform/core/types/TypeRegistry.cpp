/*
 * Keeps a single map in a runtime slot, with full and short names side by side, so that one lookup
 * serves both.
 */
#include "platform/core/types/TypeRegistry.h"

#include <map>
#include <string>

#include "platform/core/Runtime.h"

namespace platform {
namespace {

struct RegisteredTypes {
    std::map<std::string, const TypeInfo*, std::less<>> ByName;
};

}  // namespace

void TypeRegistry::Add(const TypeInfo& type) {
    auto& byName = Runtime::Slot<RegisteredTypes>().ByName;
    byName[type.FullName] = &type;
    // Unlike the assignment above, this leaves a name that is already there alone, even where it
    // is another type's full name.
    byName.try_emplace(type.Name, &type);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    const auto& byName = Runtime::Slot<RegisteredTypes>().ByName;
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& id) {
    return Find(FullNameOf(id));
}

}  // namespace platform
