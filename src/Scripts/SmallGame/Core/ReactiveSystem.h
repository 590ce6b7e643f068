#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "Scripts/SmallGame/Core/Collector.h"
#include "Scripts/SmallGame/Core/IEntitySystem.h"

namespace Varnel {

// A system that acts, once per update, on the entities its collector gathered since the last one. What its
// own changes cause to be gathered waits for the next update.
//
// A constructor cannot reach an override, so a system builds its collector first and hands it to this base.
template <class TEntity>
class ReactiveSystem : public IReactiveSystem {
public:
    explicit ReactiveSystem(std::unique_ptr<Collector<TEntity>> collector)
        : m_collector(std::move(collector)) {}

    void OnActive() override { m_collector->Activate(); }
    void DeActive() override { m_collector->Deactiveate(); }
    void Clear() override { m_collector->ClearCollectedEntities(); }

    void Update() override {
        if (m_collector->Count() == 0) return;
        m_buffer.clear();
        for (TEntity* entity : m_collector->CollectedEntities()) {
            if (Filter(*entity)) m_buffer.push_back(entity);
        }
        m_collector->ClearCollectedEntities();
        if (!m_buffer.empty()) Execute(m_buffer);
    }

protected:
    // By default drops an entity that no longer is what it was gathered for, such as one destroyed since.
    virtual bool Filter(const TEntity& entity) const { return m_collector->IsMatch(entity); }

    virtual void Execute(std::span<TEntity* const> entitys) = 0;

private:
    std::unique_ptr<Collector<TEntity>> m_collector;
    std::vector<TEntity*> m_buffer;
};

}  // namespace Varnel
