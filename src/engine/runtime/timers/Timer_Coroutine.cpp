/*
 * Pairs a routine with its callbacks and hands it to `TimerController` to be run. `End` calls the
 * finish callback if the timer is still valid, and then the end callbacks. Each goes through
 * `Call`, which catches what the callback throws.
 */
#include "engine/runtime/timers/Timer_Coroutine.h"

#include "engine/runtime/timers/TimerController.h"
#include "engine/runtime/timers/TimerMachine.h"

namespace Kesmer {

using namespace platform;

Timer_Coroutine::Timer_Coroutine(Ref<Component> mo) : Timer_Coroutine(Routine(), nullptr, std::move(mo)) {}

Timer_Coroutine::Timer_Coroutine(Routine tor, TimerCall FinishedEvent, Ref<Component> mo)
    : mTor(std::move(tor)), mFinishEvent(std::move(FinishedEvent)) {
    TEvent::SetBody(std::move(mo));
}

std::shared_ptr<Timer_Coroutine> Timer_Coroutine::SetTimer(Routine tor, TimerCall FinishedEvent,
                                                           Ref<Component> mo) {
    return TimerController::SetYieldTimer(
        std::make_shared<Timer_Coroutine>(std::move(tor), std::move(FinishedEvent), std::move(mo)));
}

void Timer_Coroutine::End() {
    // If the finish callback throws, `Call` stops the timer, but the loop below does not ask for
    // validity and runs all the same.
    if (IsValid()) Call(mFinishEvent);
    // A copy, since a callback may add others.
    const std::vector<TimerCall> ends = mEndCallBack;
    for (const TimerCall& end : ends) Call(end);
}

void Timer_Coroutine::Call(const TimerCall& callback) {
    try {
        callback(*this);
    } catch (...) {
        LogTimerFailure();
        StopTimer();
    }
}

}  // namespace Kesmer
