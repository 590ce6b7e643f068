/*
 * Sorts systems by the roles they implement and runs each role over the entity lists attached to
 * the group. Creation and destruction pass one entity to each system of that role, while the two
 * update passes walk whole lists. Systems must be added before lists, because a list gets its
 * time-sliced cursors only for the systems present when it is attached.
 */
#include "Scripts/ObjjData/SystemGroup.h"

#include "Scripts/ObjjData/ObjWorld.h"

namespace ObjE {

void SystemGroup::AddSystem(ObjSystem& system) {
    // The role tests are independent, so one system can join several lists. They hold plain
    // pointers, so the system must outlive this group.
    if (auto* create = dynamic_cast<CreateRole*>(&system)) m_creates.push_back(create);
    if (auto* update = dynamic_cast<UpdateRole*>(&system)) {
        // A time-sliced system goes only into m_asynUpdates, so Update never runs it at full rate
        // as well.
        if (const auto* slicing = dynamic_cast<IAsynSystem*>(&system))
            m_asynUpdates.emplace_back(*update, *slicing);
        else
            m_updates.push_back(update);
    }
    if (auto* destroy = dynamic_cast<DestroyRole*>(&system)) m_destroys.push_back(destroy);
}

void SystemGroup::AddEntityGroup(EntityGroup& list, const EntityTag& tag) {
    m_entityGroups.push_back({&list, &tag});
    for (AsynSystemData& data : m_asynUpdates) data.AddEntityGroup(list, tag, m_ghzor);
}

void SystemGroup::Init(const ObjWorld& world) {
    for (AsynSystemData& data : m_asynUpdates) data.SetGhz(world);
}

void SystemGroup::Create(const std::shared_ptr<void>& entity) {
    for (CreateRole* system : m_creates) system->Create(entity);
}

// By position, since a system that creates the first entity of a type attaches a list.
void SystemGroup::Update() {
    if (m_updates.empty()) return;
    for (std::size_t i = 0; i < m_entityGroups.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // Copies the two pointers, because attaching a list during the update may move the
        // vector's storage.
        const auto [list, tag] = m_entityGroups[i];
        if (list->Count() == 0) continue;
        const auto cursor = list->GetEnumerator();
        // The list is the outer loop: with lists A and B and systems 1 and 2, the order is A1, A2,
        // B1, B2.
        for (UpdateRole* system : m_updates) system->Update(*cursor, *tag);
    }
}

void SystemGroup::UpdateAsyn() {
    for (AsynSystemData& data : m_asynUpdates) data.Update();
}

void SystemGroup::Destroy(const std::shared_ptr<void>& entity) {
    for (DestroyRole* system : m_destroys) system->Destroy(entity);
}

void SystemGroup::AsynSystemData::SetGhz(const ObjWorld& world) {
    m_ghz = world.GetPriorityGhzCount(m_slicing->Priority());
}

void SystemGroup::AsynSystemData::AddEntityGroup(EntityGroup& list, const EntityTag& tag,
                                                 IGhzCalculator& ghzor) {
    // The share is handed over here, so a cursor made before SetGhz gets kInitialShare.
    m_aenumers.push_back({&list.GetAsynEnumerator(m_ghz, ghzor), &tag});
}

// By position, like the plain pass.
void SystemGroup::AsynSystemData::Update() {
    for (std::size_t i = 0; i < m_aenumers.size(); ++i) {  // NOLINT(modernize-loop-convert)
        const auto [cursor, tag] = m_aenumers[i];
        if (cursor->Count() > 0) m_system->Update(*cursor, *tag);
    }
}

}  // namespace ObjE
