/*
 * Pairs one entity list with the cursors that walk it. Removing a single entity goes through the
 * cursors first and the list second, while new entities join the tail, where a running walk can
 * still reach them.
 */
#include "Scripts/ObjjData/EntityGroup.h"

#include <utility>

namespace ObjE {

void EntityGroup::AddEntity(std::shared_ptr<void> entity) {
    m_dicLink.Add(std::move(entity));
}

void EntityGroup::RemoveEntity(const void* entity) {
    // Cursors step back through the node's links, which the list's Remove sets to null, so they go
    // first.
    if (syncEnumer) syncEnumer->CheckChange(entity);
    for (const auto& cursor : asynEnumers) cursor->CheckChange(entity);
    m_dicLink.Remove(entity);
}

int EntityGroup::RemoveAllEntity(const Predicate& match) {
    int count = 0;
    for (GroupEnumerable cursor(m_dicLink); cursor.MoveNext();) {
        const std::shared_ptr<void> entity = cursor.Current();
        if (!match(entity)) continue;
        // This local cursor is unknown to RemoveEntity and must be repaired by hand.
        cursor.CheckChange(entity.get());
        RemoveEntity(entity.get());
        ++count;
    }
    return count;
}

void EntityGroup::Clear() {
    m_dicLink.Clear();
    if (syncEnumer) syncEnumer->Reset();
    for (const auto& cursor : asynEnumers) cursor->Reset();
}

std::shared_ptr<GroupEnumerable> EntityGroup::GetEnumerator() {
    syncEnumer = std::make_shared<GroupEnumerable>(m_dicLink);
    return syncEnumer;
}

AsynGroupEnumerable& EntityGroup::GetAsynEnumerator(int ghz, IGhzCalculator& ghzor) {
    return *asynEnumers.emplace_back(std::make_unique<AsynGroupEnumerable>(m_dicLink, ghz, ghzor));
}

}  // namespace ObjE
