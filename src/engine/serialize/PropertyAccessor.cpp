/*
 * Makes values and moves members by their type descriptions: fields by address, properties through
 * their getter and setter.
 */
#include "engine/serialize/PropertyAccessor.h"

#include "engine/serialize/SerializeError.h"

namespace Kesmer {

using namespace platform;

std::shared_ptr<void> NewValue(const TypeInfo& type) {
    if (!type.Create) throw SerializeError(type.Name + " has no default constructor");
    return type.Create();
}

std::shared_ptr<const void> GetMember(const FieldInfo& field, const void* instance) {
    // The empty owner makes this a plain alias without a reference count, which dangles once the
    // instance is gone.
    return {std::shared_ptr<void>(), field.In(instance)};
}

std::shared_ptr<const void> GetMember(const PropertyInfo& property, const void* instance) {
    // The getter writes into an existing value, so reading a property throws if its type has no
    // `Create`.
    std::shared_ptr<void> value = NewValue(property.Type());
    property.Get(instance, value.get());
    return value;
}

void SetMember(const FieldInfo& field, void* instance, const void* value) {
    const TypeInfo& type = field.Type();
    if (!type.Assign) throw SerializeError(type.Name + " cannot be assigned");
    type.Assign(field.Address(instance), value);
}

void SetMember(const PropertyInfo& property, void* instance, const void* value) {
    property.Set(instance, value);
}

}  // namespace Kesmer
