/*
 * Finds the description of a runtime class in the type registry, turning a failed lookup into a
 * `SerializeError`.
 */
#include "engine/serialize/ObjectRef.h"

#include "platform/core/types/TypeRegistry.h"

namespace Kesmer {

const platform::TypeInfo& RuntimeTypeOf(const std::type_info& id) {
    const platform::TypeInfo* type = platform::TypeRegistry::Find(id);
    if (!type) throw SerializeError(platform::FullNameOf(id) + " is not a registered type");
    return *type;
}

}  // namespace Kesmer
