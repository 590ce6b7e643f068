#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include <tsl/ordered_map.h>

#include "Scripts/ObjjData/IGhzCalculator.h"
#include "Scripts/ObjjData/IObjWorld.h"
#include "Scripts/ObjjData/ObjSystem.h"

namespace ObjE {

class SystemGroup;

// A world of plain objects and systems, keyed by type. An entity reaches the systems registered for
// its exact type and for its interfaces, never those of a base class. An exception from a system is
// logged and costs the rest of that system's group for the call, nothing more.
//
// Register systems first, and outside Update: an update system never walks a type whose first
// entity was created before the system's group existed.
class ObjWorld final : public IObjWorld {
public:
    static constexpr int kDefaultGhz = 300;

    explicit ObjWorld(int ghz = kDefaultGhz);
    ObjWorld(const ObjWorld&) = delete;
    ObjWorld& operator=(const ObjWorld&) = delete;
    ~ObjWorld() override;

    // A second system of the same class is dropped.
    template <class System>
    void AddSystem(std::unique_ptr<System> system) {
        Register(std::move(system), typeid(typename System::Handled));
    }

    // Removes the matching entities of exact type T without running destroy systems.
    template <class T, class Match>
    int RemoveAllEntity(Match match) {
        EntityGroup* list = FindList(typeid(T));
        if (!list) return 0;
        return list->RemoveAllEntity(
            [&](const std::shared_ptr<void>& entity) { return match(*static_cast<T*>(entity.get())); });
    }

    void ClearAllEntity() override;

    // The plain pass, then time-sliced passes until they run out of work or of budget.
    void Update();

    int GetPriorityGhzCount(int priority) const;
    void MoveNextGhz() { ++CurrentGhz; }

    // The steps that the time-sliced systems may take in one update, and those taken so far.
    int GHz;
    int CurrentGhz = 0;
    int TotalPriority = 0;

private:
    class GhzCalculator final : public IGhzCalculator {
    public:
        explicit GhzCalculator(ObjWorld& world) : m_world(world) {}

        bool IsRepeat() const override { return m_isRepeat; }
        void SetIsRepeat(bool isRepeat) { m_isRepeat = isRepeat; }
        bool IsOverGhz() const override { return m_world.GHz < m_world.CurrentGhz; }
        void addStep() override { m_world.MoveNextGhz(); }

    private:
        ObjWorld& m_world;
        bool m_isRepeat = false;
    };

    using Notice = void (SystemGroup::*)(const std::shared_ptr<void>&);

    void File(const std::shared_ptr<void>& entity, const EntityTags& tags) override;
    void Unfile(const std::shared_ptr<void>& entity, std::type_index type) override;
    EntityGroup* FindList(std::type_index type) override;
    std::shared_ptr<void>& UniqueSlot(std::type_index type) override { return m_uniqueDatas[type]; }

    void Register(std::unique_ptr<ObjSystem> system, std::type_index handled);
    SystemGroup* FindGroup(std::type_index handled) const;
    // Attaches a new list to the groups of its type and its interfaces.
    void AnalysisEntityTag(EntityGroup& list);
    void Trigger(Notice notice, const std::shared_ptr<void>& entity, const EntityTags& tags);
    void Init();
    void UpdateSync();
    void UpdateAsyn();

    GhzCalculator m_ghzCalculator{*this};
    std::unordered_map<std::type_index, std::unique_ptr<ObjSystem>> m_systems;
    tsl::ordered_map<std::type_index, std::unique_ptr<SystemGroup>> m_systemGroups;
    tsl::ordered_map<std::type_index, std::unique_ptr<EntityGroup>> m_entityGroups;
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_uniqueDatas;
    bool isInit = false;
};

}  // namespace ObjE
