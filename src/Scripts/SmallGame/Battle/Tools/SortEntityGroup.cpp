/*
 * Keeps entities sorted by a 64-bit weight by way of a queue: Update moves the queued changes into
 * the priority list, and GetEnumerator runs it before copying out the entity pointers. The view
 * shares ownership of its group, so the group is still there when listening ends.
 */
#include "Scripts/SmallGame/Battle/Tools/SortEntityGroup.h"

#include <utility>

namespace QuorvelFramework::Battle {

using SmallGame::GameEntity;

void SortEntityGroup::Init(SmallGame::GameGroup& group, int index, SortEntityEvent sort) {
    // Has to come before mEntityGroup is replaced, or the handler would stay on the former group.
    StopListening();
    mSortEvent = std::move(sort);
    mEntityGroup = group.shared_from_this();
    mIndex = index;
    group.OnEntityAdd.Add({this, &SortEntityGroup::OnEntityAdd});
    InitGroup();
}

SortEntityGroup::SortContainer SortEntityGroup::GetSC(GameEntity& entity, const Varnel::IComponent& component,
                                                      bool isAdd) const {
    return {.Sort = mSortEvent(component), .Entity = &entity, .state = isAdd ? 0 : 1};
}

void SortEntityGroup::Update() {
    for (; !mCacheEntitys.empty(); mCacheEntitys.pop()) {
        const SortContainer& change = mCacheEntitys.front();
        if (change.state == 0) {
            mSortEntitys.AddLast(change);
        } else {
            // Remove searches only among items of the same weight, so a removal must carry the
            // Sort value with which the entity was added.
            mSortEntitys.Remove(change);
        }
    }
}

std::vector<GameEntity*> SortEntityGroup::GetEnumerator() {
    Update();
    std::vector<GameEntity*> entities;
    for (const SortContainer& container : mSortEntitys) entities.push_back(container.Entity);
    return entities;
}

void SortEntityGroup::StopListening() {
    if (mEntityGroup) mEntityGroup->OnEntityAdd.Remove({this, &SortEntityGroup::OnEntityAdd});
}

}  // namespace QuorvelFramework::Battle
