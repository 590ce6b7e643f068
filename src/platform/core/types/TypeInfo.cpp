#include "platform/core/types/TypeInfo.h"

#include <algorithm>
#include <cstdlib>

#include <cxxabi.h>

#include "platform/core/types/TypeOf.h"

namespace platform {

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    const auto found = std::ranges::find(Fields, name, &FieldInfo::Name);
    return found == Fields.end() ? nullptr : &*found;
}

bool TypeInfo::IsA(const TypeInfo& base) const {
    return *this == base || (Base && Base().IsA(base));
}

void* TypeInfo::Cast(void* instance, const TypeInfo& base) const {
    if (*this == base) return instance;
    return Base ? Base().Cast(ToBase(instance), base) : nullptr;
}

std::string FullNameOf(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    const auto replaceAll = [&name](std::string_view from, std::string_view to) {
        for (auto at = name.find(from); at != std::string::npos; at = name.find(from)) {
            name.replace(at, from.size(), to);
        }
    };
    replaceAll("(anonymous namespace)::", "");
    replaceAll("::", ".");
    return name;
}

std::string NameOf(const std::type_info& type) {
    const std::string fullName = FullNameOf(type);
    return fullName.substr(fullName.rfind('.', fullName.find('<')) + 1);
}

TypeInfo detail::BlankType(const std::type_info& id) {
    TypeInfo type;
    type.Id = &id;
    type.Name = NameOf(id);
    type.FullName = FullNameOf(id);
    return type;
}

void detail::AddField(TypeInfo& type, std::string_view name, TypeGetter fieldType,
                      std::function<void*(void*)> address, bool isTransient) {
    type.Fields.push_back({std::string(name), fieldType, std::move(address), isTransient});
}

void detail::InheritMembers(TypeInfo& type) {
    if (!type.Base) return;
    const auto toBase = type.ToBase;
    for (const FieldInfo& field : type.Base().Fields) {
        const auto address = [&field, toBase](void* owner) { return field.Address(toBase(owner)); };
        AddField(type, field.Name, field.Type, address, field.IsTransient);
    }
    for (const PropertyInfo& property : type.Base().Properties) {
        type.Properties.push_back(
            {property.Name, property.Type,
             [&property, toBase](const void* owner, void* result) {
                 property.Get(toBase(const_cast<void*>(owner)), result);
             },
             [&property, toBase](void* owner, const void* value) { property.Set(toBase(owner), value); }});
    }
}

void detail::AddEnumerators(TypeInfo& type, std::string_view signature) {
    // The signature ends in "{Side::Left, Side::Right, (Side)2, ...}]": a cast stands for an unnamed value.
    signature.remove_prefix(signature.rfind("Values = ") + std::string_view("Values = ").size() + 1);
    signature.remove_suffix(std::string_view("}]").size());
    for (int value = 0; !signature.empty(); ++value) {
        const std::string_view entry = signature.substr(0, signature.find(", "));
        const std::string_view name = entry.substr(entry.find_last_of(":)") + 1);
        if (name.front() > '9') type.Enumerators.emplace_back(name, value);
        signature.remove_prefix(std::min(entry.size() + 2, signature.size()));
    }
}

}  // namespace platform
