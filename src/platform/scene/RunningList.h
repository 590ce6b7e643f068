#pragma once

#include <vector>

#include "platform/core/Ref.h"

namespace platform {

// The running components of one kind, in the order in which they were enabled, for the service that works
// on them. Each adds itself in `OnEnable` and removes itself in `OnDisable`.
template <class T>
class RunningList {
public:
    void Add(T& component) { m_components.push_back(&component); }
    void Remove(const T& component) { std::erase(m_components, &component); }

    // For a walk that enables and disables nothing.
    const std::vector<T*>& All() const { return m_components; }
    // For any other walk; by its turn a component may have stopped running.
    std::vector<Ref<T>> Snapshot() const { return {m_components.begin(), m_components.end()}; }

private:
    std::vector<T*> m_components;
};

}  // namespace platform
