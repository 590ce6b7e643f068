#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include <tsl/ordered_set.h>

#include "platform/core/Log.h"

namespace Varnel {

// Entities are equal only when they are the same object. The hash leaves the creation id out, because a set
// may still hold a destroyed entity when it is handed out again under a new one.
template <class TEntity>
struct EntityEqualComparer {
    // The one that every set of entities uses.
    static const EntityEqualComparer Comparer;

    bool Equals(const TEntity* x, const TEntity* y) const { return x == y; }
    std::size_t GetHashCode(const TEntity* entity) const {
        constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
        return (reinterpret_cast<std::uintptr_t>(entity) * kGoldenRatio) >> 32;
    }

    // The two for a standard container.
    struct Hash {
        std::size_t operator()(const TEntity* entity) const { return Comparer.GetHashCode(entity); }
    };
    struct Equal {
        bool operator()(const TEntity* x, const TEntity* y) const { return Comparer.Equals(x, y); }
    };
};

template <class TEntity>
const EntityEqualComparer<TEntity> EntityEqualComparer<TEntity>::Comparer{};

// The members of a set as they were at one moment. It stays valid whatever happens to the set afterwards.
template <class TEntity>
class EntitySnapshot {
public:
    explicit EntitySnapshot(std::shared_ptr<const std::vector<TEntity*>> entities)
        : m_entities(std::move(entities)) {}

    auto begin() const { return m_entities->begin(); }
    auto end() const { return m_entities->end(); }
    std::size_t size() const { return m_entities->size(); }
    TEntity* operator[](std::size_t index) const { return m_entities->at(index); }

private:
    std::shared_ptr<const std::vector<TEntity*>> m_entities;
};

// The set behind contexts, groups, collectors and indexes. Add, remove and membership take constant time and
// allocate only to grow. Entities are walked in the order they were added, except that the last one takes the
// place of one that is removed: the order follows from the operations alone, never from addresses.
template <class TEntity>
class EntitySet {
public:
    // Stepping on after the set has changed throws std::logic_error; walk a Snapshot() instead.
    class Iterator {
    public:
        using value_type = TEntity*;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const EntitySet& set, TEntity* const* position)
            : m_set(&set), m_position(position), m_version(set.m_version) {}

        TEntity* operator*() const { return *m_position; }
        bool operator==(const Iterator& other) const { return m_position == other.m_position; }

        Iterator& operator++() {
            if (m_version != m_set->m_version) throw std::logic_error("An entity set changed during a walk");
            ++m_position;
            return *this;
        }

        Iterator operator++(int) {
            const Iterator before = *this;
            ++*this;
            return before;
        }

    private:
        const EntitySet* m_set = nullptr;
        TEntity* const* m_position = nullptr;
        std::uint64_t m_version = 0;
    };

    Iterator begin() const { return {*this, m_members.data()}; }
    Iterator end() const { return {*this, m_members.data() + m_members.size()}; }

    int Count() const { return static_cast<int>(m_members.size()); }
    bool Contains(const TEntity& entity) const { return m_members.count(const_cast<TEntity*>(&entity)) != 0; }

    // Each tells whether it changed the set.
    bool Add(TEntity& entity) { return Changed(m_members.insert(&entity).second); }
    bool Remove(TEntity& entity) { return Changed(m_members.unordered_erase(&entity) != 0); }

    void Clear() {
        if (Changed(!m_members.empty())) m_members.clear();
    }

    // The same array is given until the set changes.
    EntitySnapshot<TEntity> Snapshot() const {
        if (!m_snapshot || m_snapshotVersion != m_version) {
            if (m_snapshot.use_count() != 1) m_snapshot = std::make_shared<std::vector<TEntity*>>();
            *m_snapshot = m_members.values_container();
            m_snapshotVersion = m_version;
        }
        return EntitySnapshot<TEntity>(m_snapshot);
    }

    void DropSnapshot() { m_snapshot.reset(); }

private:
    using Identity = EntityEqualComparer<TEntity>;

    bool Changed(bool changed) {
        if (changed) ++m_version;
        return changed;
    }

    tsl::ordered_set<TEntity*, typename Identity::Hash, typename Identity::Equal, std::allocator<TEntity*>,
                     std::vector<TEntity*>>
        m_members;
    std::uint64_t m_version = 0;
    mutable std::shared_ptr<std::vector<TEntity*>> m_snapshot;
    mutable std::uint64_t m_snapshotVersion = 0;
};

// Queries on any range of entity pointers.
struct CollectionExtension {
    // The only element; logs an error and gives null when there is none or more than one.
    template <class TCollection>
    static auto SingleEntity(const TCollection& collection) {
        auto position = collection.begin();
        auto* first = position == collection.end() ? nullptr : *position++;
        if (first && position == collection.end()) return first;
        platform::Log::Error("元素只能有一个");
        return decltype(first){};
    }
};

}  // namespace Varnel
