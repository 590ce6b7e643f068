#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <tsl/ordered_map.h>

#include "Scripts/SmallGame/Core/AbstractEntityIndex.h"
#include "platform/core/Log.h"

namespace Varnel {

// Finds the one member of a group that has a key. A second entity with the same key is reported and left out.
// THash and TEqual together are the key comparer.
template <class TEntity, class TKey, class THash = std::hash<TKey>, class TEqual = std::equal_to<TKey>>
class SingleEntityIndex final : public AbstractEntityIndex<TEntity, TKey> {
public:
    // Takes either a GetKey or a GetKeys function.
    template <class TKeyFunction>
    SingleEntityIndex(std::string name, IEGroup<TEntity>& group, TKeyFunction keyFunction)
        : AbstractEntityIndex<TEntity, TKey>(std::move(name), group, std::move(keyFunction)) {
        this->Activate();
    }

    TEntity* GetEntity(const TKey& key) const {
        const auto found = m_index.find(key);
        return found == m_index.end() ? nullptr : found->second;
    }

private:
    using Entry = std::pair<TKey, TEntity*>;

    void AddEntity(const TKey& key, TEntity& entity) override {
        if (!m_index.try_emplace(key, &entity).second)
            platform::Log::Error(fmt::format("Key=>{}已包含", key));
    }

    // An entity that was refused the key must not take it from its holder on leaving.
    void RemoveEntity(const TKey& key, TEntity& entity) override {
        if (GetEntity(key) == &entity) m_index.unordered_erase(key);
    }

    void Clear() override { m_index.clear(); }

    // A flat map, so that moving an entity to another key allocates no node.
    tsl::ordered_map<TKey, TEntity*, THash, TEqual, std::allocator<Entry>, std::vector<Entry>> m_index;
};

}  // namespace Varnel
