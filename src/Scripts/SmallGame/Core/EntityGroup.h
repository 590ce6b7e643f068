#pragma once

#include <memory>

#include "Scripts/SmallGame/Core/EntitySet.h"
#include "Scripts/SmallGame/Core/IComponent.h"
#include "Scripts/SmallGame/Core/Matcher.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"

namespace Varnel {

// A group of any entity class.
class IEntityGroup {
public:
    virtual ~IEntityGroup() = default;

    virtual int Count() const = 0;
};

template <class TEntity>
class EntityGroup;

template <class TEntity>
using IEGroup = EntityGroup<TEntity>;

template <class TEntity>
using GroupEntityChanged = platform::Event<IEGroup<TEntity>&, TEntity&, const IComponent&>;

template <class TEntity>
using GroupEntityUpdated =
    platform::Event<IEGroup<TEntity>&, TEntity&, const IComponent& /*pre*/, const IComponent& /*newCom*/>;

// The living entities that one matcher accepts. Contex::GetGroup makes it and keeps it current. Collectors
// and indexes share in its ownership, so that they can stop listening after the context has gone.
template <class TEntity>
class EntityGroup final : public IEntityGroup, public std::enable_shared_from_this<EntityGroup<TEntity>> {
public:
    // Replacing one of the matcher's components on a member raises OnEntityRemove with the old component,
    // OnEntityAdd with the new one and then OnEntityUpdate, though the entity never leaves.
    GroupEntityChanged<TEntity> OnEntityAdd;
    GroupEntityChanged<TEntity> OnEntityRemove;
    GroupEntityUpdated<TEntity> OnEntityUpdate;

    explicit EntityGroup(const IMatcher<TEntity>& matcher) : m_matcher(matcher) {}

    int Count() const override { return m_entities.Count(); }
    const IMatcher<TEntity>& GetMatcher() const { return m_matcher; }
    bool IsMatch(const TEntity& entity) const { return m_matcher.Matches(entity); }

    // The live members. A pass that makes entities join or leave this group walks GetEntitys() instead.
    auto begin() const { return m_entities.begin(); }
    auto end() const { return m_entities.end(); }
    EntitySnapshot<TEntity> GetEntitys() const { return m_entities.Snapshot(); }
    void ClearCache() { m_entities.DropSnapshot(); }

    // Null when the group is empty, and with an error logged when it has several members.
    TEntity* GetSingleEntity() const {
        if (Count() > 1) platform::Log::Error("存在1个以上的Entity");
        return Count() == 1 ? *begin() : nullptr;
    }

    bool AddEntitySilently(TEntity& entity) { return entity.IsEnabled() && m_entities.Add(entity); }
    bool RemoveEntitySilently(TEntity& entity) { return m_entities.Remove(entity); }
    void HandleEntitySilently(TEntity& entity) { HandleEntity(entity); }

    // Lets the entity join or leave as the matcher says. Gives the event that is then due, without raising
    // it.
    const GroupEntityChanged<TEntity>* HandleEntity(TEntity& entity) {
        if (IsMatch(entity)) return AddEntitySilently(entity) ? &OnEntityAdd : nullptr;
        return RemoveEntitySilently(entity) ? &OnEntityRemove : nullptr;
    }

    void HandleEntity(TEntity& entity, const IComponent& component) {
        if (const auto* due = HandleEntity(entity)) due->Raise(*this, entity, component);
    }

    void UpdateEntity(TEntity& entity, const IComponent& pre, const IComponent& cur) {
        const bool isWatched = !OnEntityRemove.Empty() || !OnEntityAdd.Empty() || !OnEntityUpdate.Empty();
        if (!isWatched || !m_entities.Contains(entity)) return;
        OnEntityRemove.Raise(*this, entity, pre);
        OnEntityAdd.Raise(*this, entity, cur);
        OnEntityUpdate.Raise(*this, entity, pre, cur);
    }

private:
    EntitySet<TEntity> m_entities;
    IMatcher<TEntity> m_matcher;
};

}  // namespace Varnel
