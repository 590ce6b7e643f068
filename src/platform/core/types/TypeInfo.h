#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace platform {

class Asset;
class Tracked;
struct TypeInfo;

enum class TypeKind {
    Bool,
    Byte,
    Int,
    Long,
    Float,
    Enum,
    String,
    // `std::vector<E>`
    List,
    // `Array<E>`
    Array,
    // Any map.
    Dictionary,
    // A class, walked field by field; also every other type, which then has no fields.
    Record,
    // `std::shared_ptr<R>` of a record: a record that may be absent.
    Pointer,
    // `std::shared_ptr<A>` of an `Asset`.
    Asset,
    // `Ref<T>`
    Reference,
};

// Types refer to each other through their getters, so that a type may contain itself.
using TypeGetter = const TypeInfo& (*)();

struct FieldInfo {
    std::string Name;
    TypeGetter Type = nullptr;
    // The field within an instance of the type that lists it.
    std::function<void*(void* owner)> Address;
    // Left out of every stored form, but still copied by a clone.
    bool IsTransient = false;

    const void* In(const void* owner) const { return Address(const_cast<void*>(owner)); }
};

struct PropertyInfo {
    std::string Name;
    TypeGetter Type = nullptr;
    std::function<void(const void* owner, void* result)> Get;
    std::function<void(void* owner, const void* value)> Set;
};

// The description of one type, as `TypeOf<T>()` gives it: what the serializer, the JSON forms, templates
// and cloning need to work on a value through its address. Only the members of its kind are set.
struct TypeInfo {
    TypeKind Kind = TypeKind::Record;
    // "MainPanel" and "Game.MainPanel".
    std::string Name;
    std::string FullName;
    const std::type_info* Id = nullptr;
    // The bytes of one instance, not counting what it owns elsewhere.
    std::size_t Size = 0;

    // A value-initialised instance; null for a type without a default constructor.
    std::shared_ptr<void> (*Create)() = nullptr;
    // Null for a type that cannot be copied.
    void (*Assign)(void* target, const void* source) = nullptr;

    // Record: its own members in declaration order, then those of its base.
    std::vector<FieldInfo> Fields;
    std::vector<PropertyInfo> Properties;
    bool IsStoredByProperties = false;
    TypeGetter Base = nullptr;
    void* (*ToBase)(void* instance) = nullptr;
    // For records that derive from these: the same instance as that base.
    Tracked* (*ToTracked)(void* instance) = nullptr;
    platform::Asset* (*ToAsset)(void* instance) = nullptr;

    // Enum. Names are known for the values 0 to 63.
    std::vector<std::pair<std::string_view, int>> Enumerators;
    bool IsInt32Enum = false;
    int (*GetEnum)(const void* value) = nullptr;
    void (*SetEnum)(void* value, int number) = nullptr;

    // The element of a list or array, the value of a dictionary, the target of the three pointing kinds.
    TypeGetter Element = nullptr;
    TypeGetter Key = nullptr;

    // List, array and dictionary. `key` is null but for a dictionary.
    using Visitor = std::function<void(const void* key, void* element)>;
    std::size_t (*Count)(const void* collection) = nullptr;
    void (*Clear)(void* collection) = nullptr;
    void (*ForEach)(const void* collection, const Visitor& visit) = nullptr;
    // Moves the element in at the end; false when the key is there already.
    bool (*Add)(void* collection, void* key, void* element) = nullptr;
    // Makes room for that many elements or entries, where the collection keeps room; null where it does not.
    void (*Reserve)(void* collection, std::size_t count) = nullptr;

    // Pointer: the record or null, and a store of an instance that `Element().Create` made.
    void* (*Pointee)(const void* pointer) = nullptr;
    void (*SetPointee)(void* pointer, const std::shared_ptr<void>& record) = nullptr;

    // Asset and reference: a store answers false for a target of another type.
    bool (*SetAsset)(void* pointer, const std::shared_ptr<platform::Asset>& asset) = nullptr;
    Tracked* (*Target)(const void* handle) = nullptr;
    bool (*SetTarget)(void* handle, Tracked* target) = nullptr;

    bool operator==(const TypeInfo& other) const { return this == &other; }

    const FieldInfo* FindField(std::string_view name) const;
    // Whether this is `base`, or is described as deriving from it.
    bool IsA(const TypeInfo& base) const;
    // The instance as one of its described bases; null when it has no such base.
    void* Cast(void* instance, const TypeInfo& base) const;
};

}  // namespace platform
