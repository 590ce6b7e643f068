/*
 * Keeps the list of characters in play and a logic timer for each, which calls the character's
 * PlayAI.
 */
#include "engine/runtime/characters/FpeopleManager.h"

#include <algorithm>

#include "engine/runtime/characters/FCBasePeople.h"
#include "engine/runtime/timers/Timer_Logic.h"

namespace Kesmer {

using namespace platform;

void FpeopleManager::RegPeople(FCBasePeople& people) {
    if (std::find(mPeoples.begin(), mPeoples.end(), &people) != mPeoples.end()) return;
    // The host owns the timer, so the character may be gone first.
    const auto playAI = [handle = Ref<FCBasePeople>(people)](Timer_Logic& timer) {
        // The tracked handle turns null once the character is gone, and the callback then returns
        // -1 instead of calling it.
        return handle ? handle->PlayAI(timer) : -1;
    };
    mTimers[people.GetOnlyId()] = Timer_Logic::SetTimer(playAI, 0);
    mPeoples.emplace_back(people);
}

void FpeopleManager::RemovePeople(FCBasePeople& people) {
    if (std::erase(mPeoples, &people) == 0) return;
    // The timer is found by id, so the id must not change between registration and removal.
    if (const auto timer = mTimers.extract(people.GetOnlyId())) timer.mapped()->StopTimer();
}

}  // namespace Kesmer
