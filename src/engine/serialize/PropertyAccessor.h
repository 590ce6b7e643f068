#pragma once

#include <memory>

#include "platform/core/types/TypeInfo.h"

namespace Kesmer {

// A new default value of the type; throws `SerializeError` for a type that has none.
std::shared_ptr<void> NewValue(const platform::TypeInfo& type);

// A member's value within an instance. That of a field is not owned: it is the field itself.
std::shared_ptr<const void> GetMember(const platform::FieldInfo& field, const void* instance);
std::shared_ptr<const void> GetMember(const platform::PropertyInfo& property, const void* instance);
void SetMember(const platform::FieldInfo& field, void* instance, const void* value);
void SetMember(const platform::PropertyInfo& property, void* instance, const void* value);

// Reads and writes one member of any instance of its owner.
class INamedMemberAccessor {
public:
    virtual ~INamedMemberAccessor() = default;

    virtual std::shared_ptr<const void> GetValue(const void* instance) const = 0;
    virtual void SetValue(void* instance, const void* newValue) const = 0;
};

// The accessor bound to a `FieldInfo` or a `PropertyInfo`, which need not ask which of the two it has.
template <class Member>
class PropertyAccessor final : public INamedMemberAccessor {
public:
    explicit PropertyAccessor(const Member& member) : m_member(member) {}

    std::shared_ptr<const void> GetValue(const void* instance) const override {
        return GetMember(m_member, instance);
    }
    void SetValue(void* instance, const void* newValue) const override {
        SetMember(m_member, instance, newValue);
    }

private:
    const Member& m_member;
};

}  // namespace Kesmer
