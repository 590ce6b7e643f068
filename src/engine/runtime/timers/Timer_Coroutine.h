#pragma once

#include <memory>
#include <utility>

#include "engine/runtime/timers/TEvent.h"
#include "platform/core/Event.h"
#include "platform/core/routines/Task.h"

namespace Kesmer {

// A routine that can be paused and stopped, run by the `TimerController` rather than by the machine. A
// stop, or the loss of the owner, takes effect when the routine's present wait is over. The finish
// callback runs only when the routine reaches its end; the end callbacks run however it ends, also when
// it throws.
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

    void _SetEndCallBack(TimerCall end) { mEndCallBack.Add(std::move(end)); }
    void End();

private:
    platform::Routine mTor;
    TimerCall mFinishEvent;
    platform::Event<Timer_Coroutine&> mEndCallBack;
};

}  // namespace Kesmer
