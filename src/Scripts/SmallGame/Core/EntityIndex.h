#pragma once

#include <deque>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

#include "Scripts/SmallGame/Core/AbstractEntityIndex.h"
#include "Scripts/SmallGame/Core/EntitySet.h"

namespace Varnel {

// Finds the members of a group that share a key. THash and TEqual together are the key comparer.
template <class TEntity, class TKey, class THash = std::hash<TKey>, class TEqual = std::equal_to<TKey>>
class EntityIndex final : public AbstractEntityIndex<TEntity, TKey> {
public:
    // Takes either a GetKey or a GetKeys function.
    template <class TKeyFunction>
    EntityIndex(std::string name, IEGroup<TEntity>& group, TKeyFunction keyFunction)
        : AbstractEntityIndex<TEntity, TKey>(std::move(name), group, std::move(keyFunction)) {
        this->Activate();
    }

    // The live set of a key, made empty on first use. It keeps its address until the index is deactivated.
    const EntitySet<TEntity>& GetEntities(const TKey& key) { return SetOf(key); }

    // The set of every key used so far, in order of first use.
    const std::deque<EntitySet<TEntity>>& Sets() const { return m_sets; }

private:
    EntitySet<TEntity>& SetOf(const TKey& key) {
        EntitySet<TEntity>*& set = m_index[key];
        if (!set) set = &m_sets.emplace_back();
        return *set;
    }

    void AddEntity(const TKey& key, TEntity& entity) override { SetOf(key).Add(entity); }
    void RemoveEntity(const TKey& key, TEntity& entity) override { SetOf(key).Remove(entity); }

    void Clear() override {
        m_index.clear();
        m_sets.clear();
    }

    std::deque<EntitySet<TEntity>> m_sets;
    std::unordered_map<TKey, EntitySet<TEntity>*, THash, TEqual> m_index;
};

}  // namespace Varnel
