#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/serialize/SerializeError.h"
#include "platform/core/types/TypeOf.h"

namespace Kesmer {

// The description of a derived class that is seen through its base. Throws `SerializeError` when the
// class is not in the `TypeRegistry`, because going on as the base would lose its members.
const platform::TypeInfo& RuntimeTypeOf(const std::type_info& id);

// An object with the description of its runtime type: the root of a walk. Any described object converts
// to it, as does a shared pointer to one, so that the serializer's entry points need not be templates.
template <class Void>
class BasicObjectRef {
public:
    BasicObjectRef(const platform::TypeInfo& type, Void* address) : m_type(&type), m_address(address) {
        if (!address) throw SerializeError("There is no " + type.Name + " to walk");
    }

    template <class T, class Plain = std::remove_cvref_t<T>>
        requires(!std::same_as<Plain, BasicObjectRef> && !std::is_pointer_v<Plain>)
    // NOLINTNEXTLINE(bugprone-forwarding-reference-overload): the constraint leaves copies alone
    BasicObjectRef(T&& object) : BasicObjectRef(Of(&object)) {}

    const platform::TypeInfo& Type() const { return *m_type; }
    Void* Address() const { return m_address; }

private:
    template <class T>
    static BasicObjectRef Of(T* object) {
        using Plain = std::remove_const_t<T>;
        if constexpr (platform::detail::kIsA<Plain, std::shared_ptr>) {
            return Of(object->get());
        } else {
            if constexpr (std::is_polymorphic_v<T>) {
                const bool isDerived = object && typeid(*object) != typeid(T);
                if (isDerived) return {RuntimeTypeOf(typeid(*object)), dynamic_cast<Void*>(object)};
            }
            return {platform::TypeOf<Plain>(), object};
        }
    }

    const platform::TypeInfo* m_type;
    Void* m_address;
};

using ObjectRef = BasicObjectRef<void>;
using ConstObjectRef = BasicObjectRef<const void>;

}  // namespace Kesmer
