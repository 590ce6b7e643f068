#include "Scripts/ObjjData/ObjWorld.h"

#include <algorithm>
#include <limits>

#include "Scripts/ObjjData/SystemGroup.h"
#include "platform/core/Log.h"

using namespace platform;

namespace ObjE {

ObjWorld::ObjWorld(int ghz) : GHz(ghz) {}

ObjWorld::~ObjWorld() = default;

void ObjWorld::ClearAllEntity() {
    for (auto& [type, list] : m_entityGroups) list.Clear();
}

void ObjWorld::Update() {
    if (!std::exchange(m_isInit, true)) {
        for (const auto& group : m_systemGroups) group->Init(*this);
    }
    for (const auto& group : m_systemGroups) Log::Guard([&] { group->Update(); });
    UpdateAsyn();
}

int ObjWorld::GetPriorityGhzCount(int priority) const {
    if (TotalPriority == 0) return 1;
    const float share =
        static_cast<float>(priority) / static_cast<float>(TotalPriority) * static_cast<float>(GHz);
    if (share < 1.0f) return 1;
    return share >= static_cast<float>(GHz) ? GHz : static_cast<int>(share);
}

void ObjWorld::File(const std::shared_ptr<void>& entity, const EntityTags& tags) {
    EntityGroup* list = FindList(tags.front().type);
    (list ? *list : AddList(tags)).AddEntity(entity);
    Trigger(&SystemGroup::Create, entity, tags);
}

void ObjWorld::Unfile(const std::shared_ptr<void>& entity, std::type_index type) {
    if (EntityGroup* list = FindList(type)) {
        list->RemoveEntity(entity.get());
        Trigger(&SystemGroup::Destroy, entity, list->Tags());
    }
}

EntityGroup* ObjWorld::FindList(std::type_index type) {
    const auto found = m_entityGroups.find(type);
    return found == m_entityGroups.end() ? nullptr : &found->second;
}

void ObjWorld::Register(std::unique_ptr<ObjSystem> system, std::type_index handled) {
    ObjSystem& added = *system;
    if (!m_systems.try_emplace(typeid(added), std::move(system)).second) return;
    added.SetWorld(*this);
    if (const auto* slicing = dynamic_cast<IAsynSystem*>(&added)) {
        const long long total = static_cast<long long>(TotalPriority) + std::max(slicing->Priority(), 1);
        TotalPriority = static_cast<int>(std::clamp<long long>(total, 1, std::numeric_limits<int>::max()));
    }
    SystemGroup*& group = m_groupsByType[handled];
    if (!group) group = m_systemGroups.emplace_back(std::make_unique<SystemGroup>(m_ghzCalculator)).get();
    group->AddSystem(added);
}

SystemGroup* ObjWorld::FindGroup(std::type_index handled) const {
    const auto found = m_groupsByType.find(handled);
    return found == m_groupsByType.end() ? nullptr : found->second;
}

EntityGroup& ObjWorld::AddList(const EntityTags& tags) {
    EntityGroup& list = m_entityGroups.try_emplace(tags.front().type, tags).first->second;
    for (const EntityTag& tag : tags) {
        if (SystemGroup* group = FindGroup(tag.type)) group->AddEntityGroup(list, tag);
    }
    return list;
}

void ObjWorld::Trigger(Notice notice, const std::shared_ptr<void>& entity, const EntityTags& tags) {
    for (const EntityTag& tag : tags) {
        if (SystemGroup* group = FindGroup(tag.type)) Log::Guard([&] { (group->*notice)(tag.View(entity)); });
    }
}

void ObjWorld::UpdateAsyn() {
    CurrentGhz = 0;
    m_ghzCalculator.SetIsRepeat(false);
    int last = 0;
    do {
        last = CurrentGhz;
        for (const auto& group : m_systemGroups) Log::Guard([&] { group->UpdateAsyn(); });
        m_ghzCalculator.SetIsRepeat(true);
    } while (CurrentGhz > last && CurrentGhz <= GHz);
}

}  // namespace ObjE
