/*
 * Remembers timers by handle so that Clear can end them together; a timer that is added twice is
 * kept once.
 */
#include "engine/runtime/timers/TimerStorage.h"

#include <utility>

#include "engine/runtime/timers/TimerController.h"
#include "engine/runtime/timers/Timer_Coroutine.h"

namespace Kesmer {

void TimerStorage::Add(std::shared_ptr<TimerEvent> timer) {
    mTimerEvent.try_emplace(timer->handle(), std::move(timer));
}

void TimerStorage::Add(std::shared_ptr<Timer_Coroutine> timer) {
    mYieldEvent.try_emplace(timer->handle(), std::move(timer));
}

void TimerStorage::Clear() {
    // Emptying the map before the loop means that a change to the storage during a stop cannot
    // disturb the walk.
    for (const auto& [handle, timer] : std::exchange(mTimerEvent, {})) TimerController::StopTimer(*timer);
    for (const auto& [handle, timer] : std::exchange(mYieldEvent, {})) timer->StopTimer();
}

}  // namespace Kesmer
