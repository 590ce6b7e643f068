#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/types/Asset.h"
#include "platform/core/types/TypeInfo.h"

namespace platform {

// The description of `T`, built once. A record lists its fields beside its declaration:
//
//     static void Describe(platform::TypeBuilder<Reward>& type) {
//         type.Field("Id", &Reward::Id).Field("Num", &Reward::Num);
//     }
//
// A derived class that lists fields names its base with `Base<B>()`. One that lists none needs no
// `Describe`: it takes the description it inherits as its base.
template <class T>
const TypeInfo& TypeOf();

// "Game.MainPanel" and "MainPanel".
std::string FullNameOf(const std::type_info& type);
std::string NameOf(const std::type_info& type);

// A vector that stored forms treat as a fixed-length array rather than as a list.
template <class E>
struct Array : std::vector<E> {
    using std::vector<E>::vector;
};

namespace detail {
TypeInfo BlankType(const std::type_info& id);
void AddField(TypeInfo& type, std::string_view name, TypeGetter fieldType,
              std::function<void*(void*)> address, bool isTransient);
void InheritMembers(TypeInfo& type);
void AddEnumerators(TypeInfo& type, std::string_view signature);
}  // namespace detail

// What a type's `Describe` function writes into.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& type) : m_type(type) {}

    template <class B>
    TypeBuilder& Base() {
        m_type.Base = &TypeOf<B>;
        m_type.ToBase = [](void* instance) -> void* { return static_cast<B*>(static_cast<T*>(instance)); };
        return *this;
    }

    template <class F, class Owner>
    TypeBuilder& Field(std::string_view name, F Owner::*member) {
        detail::AddField(m_type, name, &TypeOf<F>, AddressOf(member), false);
        return *this;
    }

    template <class F, class Owner>
    TypeBuilder& TransientField(std::string_view name, F Owner::*member) {
        detail::AddField(m_type, name, &TypeOf<F>, AddressOf(member), true);
        return *this;
    }

    // Properties are seen only by the object serializer, and only in a type that is `StoredByProperties`.
    template <class Getter, class Setter>
    TypeBuilder& Property(std::string_view name, Getter get, Setter set) {
        using P = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        m_type.Properties.push_back(
            {std::string(name), &TypeOf<P>,
             [get](const void* owner, void* result) {
                 *static_cast<P*>(result) = std::invoke(get, *static_cast<const T*>(owner));
             },
             [set](void* owner, const void* value) {
                 std::invoke(set, *static_cast<T*>(owner), *static_cast<const P*>(value));
             }});
        return *this;
    }

    TypeBuilder& StoredByProperties() {
        m_type.IsStoredByProperties = true;
        return *this;
    }

private:
    template <class F, class Owner>
    static auto AddressOf(F Owner::*member) {
        return [member](void* owner) -> void* { return &(static_cast<T*>(owner)->*member); };
    }

    TypeInfo& m_type;
};

namespace detail {

// The maths types cannot carry a description of their own.
template <glm::length_t N, class S>
void DescribeOutside(TypeBuilder<glm::vec<N, S>>& type) {
    using V = glm::vec<N, S>;
    type.Field("x", &V::x).Field("y", &V::y);
    if constexpr (N > 2) type.Field("z", &V::z);
    if constexpr (N > 3) type.Field("w", &V::w);
}
template <std::same_as<Quat> Q>
void DescribeOutside(TypeBuilder<Q>& type) {
    type.Field("x", &Q::x).Field("y", &Q::y).Field("z", &Q::z).Field("w", &Q::w);
}
template <std::same_as<Color> C>
void DescribeOutside(TypeBuilder<C>& type) {
    type.Field("r", &C::r).Field("g", &C::g).Field("b", &C::b).Field("a", &C::a);
}
template <std::same_as<Rect> R>
void DescribeOutside(TypeBuilder<R>& type) {
    type.Field("x", &R::x).Field("y", &R::y).Field("width", &R::width).Field("height", &R::height);
}

template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsA<Template<Args...>, Template> = true;

template <class Described>
Described* DescribedBy(void (*)(TypeBuilder<Described>&));

template <class T>
void DescribeRecord(TypeInfo& type) {
    TypeBuilder<T> builder(type);
    if constexpr (requires { T::Describe(builder); }) {
        T::Describe(builder);
    } else if constexpr (requires { DescribedBy(&T::Describe); }) {
        builder.template Base<std::remove_pointer_t<decltype(DescribedBy(&T::Describe))>>();
    } else if constexpr (requires { detail::DescribeOutside(builder); }) {
        detail::DescribeOutside(builder);
    }
    InheritMembers(type);
    if constexpr (std::derived_from<T, Tracked>) {
        type.ToTracked = [](void* instance) -> Tracked* { return static_cast<T*>(instance); };
    }
    if constexpr (std::derived_from<T, Asset>) {
        type.ToAsset = [](void* instance) -> Asset* { return static_cast<T*>(instance); };
    }
}

// The compiler spells out the enumerators in this function's signature.
template <auto... Values>
const char* SignatureWith() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Numbers>
void DescribeEnum(TypeInfo& type, std::integer_sequence<int, Numbers...>) {
    type.Kind = TypeKind::Enum;
    type.IsInt32Enum = std::same_as<std::underlying_type_t<E>, std::int32_t>;
    type.GetEnum = [](const void* value) { return static_cast<int>(*static_cast<const E*>(value)); };
    type.SetEnum = [](void* value, int number) { *static_cast<E*>(value) = static_cast<E>(number); };
    AddEnumerators(type, SignatureWith<static_cast<E>(Numbers)...>());
}

template <class C>
void DescribeCollection(TypeInfo& type) {
    type.Count = [](const void* collection) { return static_cast<const C*>(collection)->size(); };
    type.Clear = [](void* collection) { static_cast<C*>(collection)->clear(); };
    if constexpr (requires(C& c) { c.reserve(std::size_t{}); })
        type.Reserve = [](void* collection, std::size_t count) {
            static_cast<C*>(collection)->reserve(count);
        };
}

template <class L>
void DescribeList(TypeInfo& type) {
    using E = typename L::value_type;
    type.Kind = kIsA<L, Array> ? TypeKind::Array : TypeKind::List;
    type.Element = &TypeOf<E>;
    DescribeCollection<L>(type);
    type.ForEach = [](const void* list, const TypeInfo::Visitor& visit) {
        for (const E& element : *static_cast<const L*>(list)) visit(nullptr, const_cast<E*>(&element));
    };
    type.Add = [](void* list, void*, void* element) {
        static_cast<L*>(list)->push_back(std::move(*static_cast<E*>(element)));
        return true;
    };
}

template <class M>
void DescribeDictionary(TypeInfo& type) {
    using K = typename M::key_type;
    using V = typename M::mapped_type;
    type.Kind = TypeKind::Dictionary;
    type.Key = &TypeOf<K>;
    type.Element = &TypeOf<V>;
    DescribeCollection<M>(type);
    type.ForEach = [](const void* map, const TypeInfo::Visitor& visit) {
        for (const auto& [key, value] : *static_cast<const M*>(map)) visit(&key, const_cast<V*>(&value));
    };
    type.Add = [](void* map, void* key, void* value) {
        return static_cast<M*>(map)
            ->try_emplace(*static_cast<K*>(key), std::move(*static_cast<V*>(value)))
            .second;
    };
}

template <class P>
void DescribePointer(TypeInfo& type) {
    using R = std::remove_const_t<typename P::element_type>;
    static_assert(sizeof(R) > 0, "Include the header of the type that the field points to");
    type.Element = &TypeOf<R>;
    type.Pointee = [](const void* pointer) -> void* {
        return const_cast<R*>(static_cast<const P*>(pointer)->get());
    };
    if constexpr (std::derived_from<R, Asset>) {
        type.Kind = TypeKind::Asset;
        type.SetAsset = [](void* pointer, const std::shared_ptr<Asset>& asset) {
            return (*static_cast<P*>(pointer) = std::dynamic_pointer_cast<R>(asset)) || !asset;
        };
    } else {
        type.Kind = TypeKind::Pointer;
        type.SetPointee = [](void* pointer, const std::shared_ptr<void>& record) {
            *static_cast<P*>(pointer) = std::static_pointer_cast<R>(record);
        };
    }
}

template <class H>
void DescribeReference(TypeInfo& type) {
    using R = std::remove_pointer_t<decltype(H().Get())>;
    type.Kind = TypeKind::Reference;
    type.Element = &TypeOf<R>;
    type.Target = [](const void* handle) { return static_cast<const H*>(handle)->Target(); };
    type.SetTarget = [](void* handle, Tracked* target) {
        return (*static_cast<H*>(handle) = H(dynamic_cast<R*>(target))) || !target;
    };
}

template <class T>
TypeInfo BuildType() {
    TypeInfo type = BlankType(typeid(T));
    type.Size = sizeof(T);
    if constexpr (std::is_default_constructible_v<T>) {
        type.Create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    }
    if constexpr (std::is_copy_assignable_v<T>) {
        type.Assign = [](void* target, const void* source) {
            *static_cast<T*>(target) = *static_cast<const T*>(source);
        };
    }

    if constexpr (std::same_as<T, bool>) {
        type.Kind = TypeKind::Bool;
    } else if constexpr (std::same_as<T, std::uint8_t>) {
        type.Kind = TypeKind::Byte;
    } else if constexpr (std::same_as<T, std::int32_t>) {
        type.Kind = TypeKind::Int;
    } else if constexpr (std::same_as<T, std::int64_t>) {
        type.Kind = TypeKind::Long;
    } else if constexpr (std::same_as<T, float>) {
        type.Kind = TypeKind::Float;
    } else if constexpr (std::same_as<T, std::string>) {
        type.Kind = TypeKind::String;
    } else if constexpr (std::is_enum_v<T>) {
        DescribeEnum<T>(type, std::make_integer_sequence<int, 64>());
    } else if constexpr (kIsA<T, std::vector> || kIsA<T, Array>) {
        DescribeList<T>(type);
    } else if constexpr (requires { typename T::mapped_type; }) {
        DescribeDictionary<T>(type);
    } else if constexpr (kIsA<T, std::shared_ptr>) {
        DescribePointer<T>(type);
    } else if constexpr (kIsA<T, Ref>) {
        DescribeReference<T>(type);
    } else {
        DescribeRecord<T>(type);
    }
    return type;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo type = detail::BuildType<T>();
    return type;
}

}  // namespace platform
