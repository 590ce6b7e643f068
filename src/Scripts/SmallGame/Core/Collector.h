#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "Scripts/SmallGame/Core/EntityGroup.h"
#include "Scripts/SmallGame/Core/EntitySet.h"
#include "Scripts/SmallGame/Core/Matcher.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"

namespace Varnel {

enum class EntityGroupEvent { Add, Remove, AddOrRemove };

template <class TEntity>
struct TriggerOnEvent {
    IMatcher<TEntity> Matcher;
    EntityGroupEvent GroupEvent;
};

// A collector of any entity class.
class ICollector {
public:
    virtual ~ICollector() = default;

    virtual int Count() const = 0;
    virtual void Activate() = 0;
    virtual void Deactiveate() = 0;
    virtual void ClearCollectedEntities() = 0;
};

// Gathers, once each, the entities that joined or left some groups since it was last emptied. A replaced
// component counts as both. It listens from construction until it is deactivated or destroyed.
template <class TEntity>
class Collector final : public ICollector {
public:
    Collector(IEGroup<TEntity>& group, EntityGroupEvent groupEvent) : Collector({&group}, {groupEvent}) {}

    Collector(const std::vector<IEGroup<TEntity>*>& groups,
              const std::vector<EntityGroupEvent>& groupEvents) {
        if (groups.size() != groupEvents.size()) {
            platform::Log::Error("Group的长度不等于GroupEvent的长度");
            return;
        }
        for (std::size_t i = 0; i < groups.size(); ++i) {
            m_watches.push_back({groups[i]->shared_from_this(), groupEvents[i]});
        }
        Activate();
    }

    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;
    ~Collector() override { Deactiveate(); }

    int Count() const override { return m_collected.Count(); }
    const EntitySet<TEntity>& CollectedEntities() const { return m_collected; }
    void ClearCollectedEntities() override { m_collected.Clear(); }

    // The collected entities as one of their bases; any other class is refused by the compiler.
    template <class TCast>
    std::vector<TCast*> GetCollectedEntities() const {
        std::vector<TCast*> entities;
        for (TEntity* entity : m_collected) entities.push_back(entity);
        return entities;
    }

    void Activate() override {
        for (const auto& [group, event] : m_watches) {
            const bool both = event == EntityGroupEvent::AddOrRemove;
            if (both || event == EntityGroupEvent::Add) ListenOnce(group->OnEntityAdd);
            if (both || event == EntityGroupEvent::Remove) ListenOnce(group->OnEntityRemove);
        }
    }

    void Deactiveate() override {
        for (const Watch& watch : m_watches) {
            watch.Group->OnEntityAdd.Remove({this, &Collector::AddEntity});
            watch.Group->OnEntityRemove.Remove({this, &Collector::AddEntity});
        }
        ClearCollectedEntities();
    }

    // Whether what an entity was gathered for still holds.
    bool IsMatch(const TEntity& entity) const {
        for (const auto& [group, event] : m_watches) {
            if (event == EntityGroupEvent::AddOrRemove) return true;
            if (event == (group->IsMatch(entity) ? EntityGroupEvent::Add : EntityGroupEvent::Remove))
                return true;
        }
        return false;
    }

private:
    struct Watch {
        std::shared_ptr<IEGroup<TEntity>> Group;
        EntityGroupEvent Event;
    };

    void ListenOnce(GroupEntityChanged<TEntity>& event) {
        event.Remove({this, &Collector::AddEntity});
        event.Add({this, &Collector::AddEntity});
    }

    void AddEntity(IEGroup<TEntity>& /*group*/, TEntity& entity, const IComponent& /*com*/) {
        m_collected.Add(entity);
    }

    EntitySet<TEntity> m_collected;
    std::vector<Watch> m_watches;
};

}  // namespace Varnel
