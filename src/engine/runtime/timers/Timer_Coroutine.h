#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/runtime/timers/TEvent.h"
#include "platform/core/Delegate.h"
#include "platform/core/routines/Task.h"

namespace Kesmer {

// A routine that can be paused and stopped, run by the `TimerController` rather than by the machine. A
// stop, or the loss of the owner, takes effect when the routine's present wait is over. The finish
// callback runs only when the routine reaches its end; the end callbacks run however it ends, also when
// it throws. A callback that throws is logged as the failure of a timer and stops this one, and the end
// callbacks after it still run.
class Timer_Coroutine : public TEvent {
public:
    using TimerCall = platform::Delegate<Timer_Coroutine&>;

    explicit Timer_Coroutine(platform::Ref<platform::Component> mo = {});
    explicit Timer_Coroutine(platform::Routine tor, TimerCall FinishedEvent = {},
                             platform::Ref<platform::Component> mo = {});

    static std::shared_ptr<Timer_Coroutine> SetTimer(platform::Routine tor, TimerCall FinishedEvent = {},
                                                     platform::Ref<platform::Component> mo = {});

    void SetIEnumerator(platform::Routine tor) { mTor = std::move(tor); }
    // Empty once the run has begun.
    platform::Routine& GetIEnumerator() { return mTor; }

    void _SetEndCallBack(TimerCall end) { mEndCallBack.push_back(std::move(end)); }
    void End();

private:
    void Call(const TimerCall& callback);

    platform::Routine mTor;
    TimerCall mFinishEvent;
    std::vector<TimerCall> mEndCallBack;
};

}  // namespace Kesmer
