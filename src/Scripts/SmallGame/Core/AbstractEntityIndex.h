#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/SmallGame/Core/EntityGroup.h"
#include "Scripts/SmallGame/Core/IComponent.h"

namespace Varnel {

// An index of any entity and key class, as a context keeps it under its name.
class IEntityIndex {
public:
    virtual ~IEntityIndex() = default;

    virtual const std::string& Name() const = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

// Follows a group's events and files each member under the key, or the keys, computed from the component that
// the event carries. That component may have left its slot already, so a key function reads it and not the
// entity. It is null for the members that the group has when the index is activated.
template <class TEntity, class TKey>
class AbstractEntityIndex : public IEntityIndex {
public:
    using GetKey = std::function<TKey(const TEntity&, const IComponent*)>;
    using GetKeys = std::function<std::vector<TKey>(const TEntity&, const IComponent*)>;

    AbstractEntityIndex(const AbstractEntityIndex&) = delete;
    AbstractEntityIndex& operator=(const AbstractEntityIndex&) = delete;
    ~AbstractEntityIndex() override { StopListening(); }

    const std::string& Name() const override { return m_name; }

    // Does nothing to an index that is active, as each is from construction.
    void Activate() final {
        if (std::exchange(m_isActive, true)) return;
        m_group->OnEntityAdd.Add({this, &AbstractEntityIndex::OnEntityAdd});
        m_group->OnEntityRemove.Add({this, &AbstractEntityIndex::OnEntityRemove});
        IndexEntities();
    }

    void Deactivate() final {
        StopListening();
        Clear();
    }

protected:
    AbstractEntityIndex(std::string name, IEGroup<TEntity>& group, GetKey getKey)
        : m_name(std::move(name)), m_group(group.shared_from_this()), m_getKey(std::move(getKey)) {}

    AbstractEntityIndex(std::string name, IEGroup<TEntity>& group, GetKeys getKeys)
        : m_name(std::move(name)), m_group(group.shared_from_this()), m_getKeys(std::move(getKeys)) {}

    virtual void AddEntity(const TKey& key, TEntity& entity) = 0;
    virtual void RemoveEntity(const TKey& key, TEntity& entity) = 0;
    virtual void Clear() = 0;

private:
    using Change = void (AbstractEntityIndex::*)(const TKey&, TEntity&);

    void StopListening() {
        m_isActive = false;
        m_group->OnEntityAdd.Remove({this, &AbstractEntityIndex::OnEntityAdd});
        m_group->OnEntityRemove.Remove({this, &AbstractEntityIndex::OnEntityRemove});
    }

    void IndexEntities() {
        for (TEntity* entity : *m_group) ForEachKey(*entity, nullptr, &AbstractEntityIndex::AddEntity);
    }

    void OnEntityAdd(IEGroup<TEntity>& /*group*/, TEntity& entity, const IComponent& com) {
        ForEachKey(entity, &com, &AbstractEntityIndex::AddEntity);
    }

    void OnEntityRemove(IEGroup<TEntity>& /*group*/, TEntity& entity, const IComponent& com) {
        ForEachKey(entity, &com, &AbstractEntityIndex::RemoveEntity);
    }

    void ForEachKey(TEntity& entity, const IComponent* com, Change change) {
        if (m_getKey) {
            (this->*change)(m_getKey(entity, com), entity);
            return;
        }
        for (const TKey& key : m_getKeys(entity, com)) (this->*change)(key, entity);
    }

    std::string m_name;
    std::shared_ptr<IEGroup<TEntity>> m_group;
    GetKey m_getKey;
    GetKeys m_getKeys;
    bool m_isActive = false;
};

}  // namespace Varnel
