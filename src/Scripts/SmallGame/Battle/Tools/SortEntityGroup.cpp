#include "Scripts/SmallGame/Battle/Tools/SortEntityGroup.h"

#include <utility>

namespace QuorvelFramework::Battle {

using SmallGame::GameEntity;

void SortEntityGroup::Init(SmallGame::GameGroup& group, int index, SortEntityEvent sort) {
    StopListening();
    m_sortEvent = std::move(sort);
    m_entityGroup = group.shared_from_this();
    m_index = index;
    group.OnEntityAdd.Add({this, &SortEntityGroup::OnEntityAdd});
}

SortEntityGroup::SortContainer SortEntityGroup::GetSC(GameEntity& entity, const Varnel::IComponent& component,
                                                      bool isAdd) const {
    return {.Sort = m_sortEvent(component), .Entity = &entity, .state = isAdd ? 0 : 1};
}

void SortEntityGroup::Update() {
    for (; !m_cacheEntitys.empty(); m_cacheEntitys.pop()) {
        const SortContainer& change = m_cacheEntitys.front();
        if (change.state == 0) {
            m_sortEntitys.AddLast(change);
        } else {
            m_sortEntitys.Remove(change);
        }
    }
}

std::vector<GameEntity*> SortEntityGroup::GetEnumerator() {
    Update();
    std::vector<GameEntity*> entities;
    for (const SortContainer& container : m_sortEntitys) entities.push_back(container.Entity);
    return entities;
}

void SortEntityGroup::StopListening() {
    if (m_entityGroup) m_entityGroup->OnEntityAdd.Remove({this, &SortEntityGroup::OnEntityAdd});
}

}  // namespace QuorvelFramework::Battle
