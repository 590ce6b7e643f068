#pragma once

#include <algorithm>
#include <memory>
#include <typeindex>
#include <vector>

namespace ObjE {

template <class... Types>
struct TypeList {};

// The base by which a record, or an interface that extends others, states its interfaces:
//
//     struct SoldierInfo : ObjE::Implements<IPosEntity, ITransEntity> { ... };
//
// Their create and destroy systems run in this order, each followed by those of the interfaces it
// extends. An interface that extends none derives from Implements<>; a record without interfaces
// needs no base at all.
template <class... Bases>
struct Implements : virtual Bases... {
    using Interfaces = TypeList<Bases...>;
    virtual ~Implements() = default;  // NOLINT(modernize-use-override): there may be no base
};

// A type under which systems can see an entity, with the way from the entity's address to that
// part of it.
struct EntityTag {
    std::type_index Type;
    void* (*Cast)(void* entity);

    std::shared_ptr<void> View(const std::shared_ptr<void>& entity) const {
        return {entity, Cast(entity.get())};
    }
};

// An entity type's own tag, then those of its interfaces.
using EntityTags = std::vector<EntityTag>;

namespace detail {

template <class Entity, class... Seen>
void AppendTags(EntityTags& tags, TypeList<Seen...>);

template <class Entity, class Seen>
void AppendTag(EntityTags& tags) {
    if (std::ranges::any_of(tags, [](const EntityTag& tag) { return tag.Type == typeid(Seen); })) return;
    tags.push_back({typeid(Seen),
                    [](void* entity) -> void* { return static_cast<Seen*>(static_cast<Entity*>(entity)); }});
    if constexpr (requires { typename Seen::Interfaces; })
        AppendTags<Entity>(tags, typename Seen::Interfaces{});
}

template <class Entity, class... Seen>
void AppendTags(EntityTags& tags, TypeList<Seen...>) {
    (AppendTag<Entity, Seen>(tags), ...);
}

}  // namespace detail

template <class Entity>
const EntityTags& TagsOf() {
    static const EntityTags tags = [] {
        EntityTags found;
        detail::AppendTag<Entity, Entity>(found);
        return found;
    }();
    return tags;
}

}  // namespace ObjE
