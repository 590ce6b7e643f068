/*
 * Filters the contacts that characters report and appends the wanted ones to the queue.
 */
#include "engine/runtime/characters/CollisionManager.h"

#include "engine/runtime/characters/FCBasePeople.h"

namespace Kesmer {

using namespace platform;

void CollisionManager::_regEvent(FCBasePeople& people, const Ref<SceneObject>& other, bool isEnter) {
    const Ref<FCBasePeople> otherPeople = other ? other->GetComponent<FCBasePeople>() : nullptr;
    // Of ids 7 and 4, only the report from 7 passes; equal ids, such as two still at 0, both pass.
    const bool isWanted =
        otherPeople ? people.GetOnlyId() >= otherPeople->GetOnlyId() : people.mIsColliderBox;
    if (!isWanted) return;

    CollisionEvent& event = mCollisionEvent.emplace_back();
    event.CollisionPeople0 = people;
    event.CollisionPeople2 = otherPeople;
    event.OtherObject = other;
    event.IsEnter = isEnter;
}

}  // namespace Kesmer
