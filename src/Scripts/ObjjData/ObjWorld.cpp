/*
 * Files entities by type, tells the system groups about arrivals and departures, and drives the
 * updates. Registration creates a group for each handled type; the first entity of a type creates
 * its list and attaches it to the groups that exist by then. Update initialises the groups once,
 * runs the plain pass, then repeats time-sliced passes against the step counter shared with the
 * calculator.
 */
#include "Scripts/ObjjData/ObjWorld.h"

#include <algorithm>
#include <limits>

#include "Scripts/ObjjData/SystemGroup.h"
#include "platform/core/Log.h"

using namespace platform;

namespace ObjE {

ObjWorld::ObjWorld(int ghz) : GHz(ghz) {}

// Defined here, where SystemGroup is complete, as the header only declares it and the owning
// pointers must delete it.
ObjWorld::~ObjWorld() = default;

void ObjWorld::ClearAllEntity() {
    for (const auto& [type, list] : m_entityGroups) list->Clear();
}

void ObjWorld::Update() {
    if (!std::exchange(isInit, true)) Init();
    UpdateSync();
    UpdateAsyn();
}

int ObjWorld::GetPriorityGhzCount(int priority) const {
    if (TotalPriority == 0) return 1;
    // With GHz 300, priority 5 out of a total of 20 gives 0.25 * 300 = 75 steps.
    const float share =
        static_cast<float>(priority) / static_cast<float>(TotalPriority) * static_cast<float>(GHz);
    if (share < 1.0f) return 1;
    // The bound is tested before the cast, as converting a float beyond int's range is undefined.
    return share >= static_cast<float>(GHz) ? GHz : static_cast<int>(share);
}

void ObjWorld::File(const std::shared_ptr<void>& entity, const EntityTags& tags) {
    EntityGroup* list = FindList(tags.front().Type);
    if (!list) {
        list = (m_entityGroups[tags.front().Type] = std::make_unique<EntityGroup>(tags)).get();
        AnalysisEntityTag(*list);
    }
    list->AddEntity(entity);
    Trigger(&SystemGroup::Create, entity, tags);
}

void ObjWorld::Unfile(const std::shared_ptr<void>& entity, std::type_index type) {
    if (EntityGroup* list = FindList(type)) {
        // Destroy systems run after the removal, so lookups no longer find the entity; the
        // caller's pointer keeps it alive.
        list->RemoveEntity(entity.get());
        Trigger(&SystemGroup::Destroy, entity, list->Tags());
    }
}

EntityGroup* ObjWorld::FindList(std::type_index type) {
    const auto found = m_entityGroups.find(type);
    return found == m_entityGroups.end() ? nullptr : found->second.get();
}

void ObjWorld::Register(std::unique_ptr<ObjSystem> system, std::type_index handled) {
    ObjSystem& added = *system;
    if (!m_systems.try_emplace(typeid(added), std::move(system)).second) return;
    added.SetWorld(*this);
    if (const auto* slicing = dynamic_cast<IAsynSystem*>(&added)) {
        // Priorities below 1 count as 1; the sum is widened so that it cannot overflow before the
        // clamp.
        const long long total = static_cast<long long>(TotalPriority) + std::max(slicing->Priority(), 1);
        TotalPriority = static_cast<int>(std::clamp<long long>(total, 1, std::numeric_limits<int>::max()));
    }
    std::unique_ptr<SystemGroup>& group = m_systemGroups[handled];
    if (!group) group = std::make_unique<SystemGroup>(m_ghzCalculator);
    group->AddSystem(added);
}

SystemGroup* ObjWorld::FindGroup(std::type_index handled) const {
    const auto found = m_systemGroups.find(handled);
    return found == m_systemGroups.end() ? nullptr : found->second.get();
}

void ObjWorld::AnalysisEntityTag(EntityGroup& list) {
    for (const EntityTag& tag : list.Tags()) {
        if (SystemGroup* group = FindGroup(tag.Type)) group->AddEntityGroup(list, tag);
    }
}

void ObjWorld::Trigger(Notice notice, const std::shared_ptr<void>& entity, const EntityTags& tags) {
    for (const EntityTag& tag : tags) {
        if (SystemGroup* group = FindGroup(tag.Type)) Log::Guard([&] { (group->*notice)(tag.View(entity)); });
    }
}

void ObjWorld::Init() {
    for (const auto& [type, group] : m_systemGroups) group->Init(*this);
}

void ObjWorld::UpdateSync() {
    for (const auto& entry : m_systemGroups) Log::Guard([&] { entry.second->Update(); });
}

void ObjWorld::UpdateAsyn() {
    CurrentGhz = 0;
    m_ghzCalculator.SetIsRepeat(false);
    int last = 0;
    do {
        // A pass that takes no step leaves the counter equal to this value and ends the loop.
        last = CurrentGhz;
        for (const auto& entry : m_systemGroups) Log::Guard([&] { entry.second->UpdateAsyn(); });
        m_ghzCalculator.SetIsRepeat(true);
    } while (CurrentGhz > last && CurrentGhz <= GHz);
}

}  // namespace ObjE
