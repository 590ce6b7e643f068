#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Varnel {

// Keeps spare objects of a class hierarchy, one first-in first-out queue for each most derived class.
// Objects come back with the field values they went in with.
template <class T>
class UnitDataPool {
public:
    // The queue of one class. It is a ring, so that steady traffic allocates nothing.
    class UnitPool {
    public:
        explicit UnitPool(const std::type_info& useType) : m_useType(&useType) {}

        const std::type_info& UseType() const { return *m_useType; }

        void EnterPool(std::unique_ptr<T> com) {
            if (m_count == m_comQueue.size()) Grow();
            m_comQueue[Wrap(m_oldest + m_count++)] = std::move(com);
        }

        // The oldest object, or null.
        std::unique_ptr<T> OutPool() {
            if (m_count == 0) return nullptr;
            --m_count;
            return std::move(m_comQueue[std::exchange(m_oldest, Wrap(m_oldest + 1))]);
        }

        void Clear() { *this = UnitPool(*m_useType); }

    private:
        std::size_t Wrap(std::size_t position) const { return position & (m_comQueue.size() - 1); }

        void Grow() {
            std::ranges::rotate(m_comQueue, m_comQueue.begin() + std::exchange(m_oldest, 0));
            m_comQueue.resize(std::max<std::size_t>(4, m_comQueue.size() * 2));
        }

        const std::type_info* m_useType;
        std::vector<std::unique_ptr<T>> m_comQueue;  // Its size is a power of two.
        std::size_t m_oldest = 0;
        std::size_t m_count = 0;
    };

    UnitDataPool() = default;
    UnitDataPool(const UnitDataPool&) = delete;
    UnitDataPool& operator=(const UnitDataPool&) = delete;

    // The oldest spare of exactly class S, or a new one; null when no S was ever entered.
    template <class S>
    std::unique_ptr<S> GetUnit() {
        UnitPool* pool = Find(typeid(S));
        if (!pool) return nullptr;
        std::unique_ptr<T> spare = pool->OutPool();
        return spare ? std::unique_ptr<S>(static_cast<S*>(spare.release())) : std::make_unique<S>();
    }

    void Enter(std::unique_ptr<T> unit) {
        const T& object = *unit;
        const std::type_info& type = typeid(object);
        UnitPool* pool = Find(type);
        if (!pool) pool = &m_pool.try_emplace(&type, type).first->second;
        pool->EnterPool(std::move(unit));
    }

    void Clear() {
        m_lastUsed = nullptr;
        m_pool.clear();
    }

private:
    // A system replaces the same kind of component on entity after entity, so the last queue is usually
    // right.
    UnitPool* Find(const std::type_info& type) {
        if (m_lastUsed && &m_lastUsed->UseType() == &type) return m_lastUsed;
        const auto found = m_pool.find(&type);
        return m_lastUsed = found == m_pool.end() ? nullptr : &found->second;
    }

    std::unordered_map<const std::type_info*, UnitPool> m_pool;
    UnitPool* m_lastUsed = nullptr;
};

}  // namespace Varnel
