/*
 * Runs a callback as a timer: the constructor sets the first wait, `SetTimer` hands the timer to
 * `TimerController`, and `PlayLogic` passes the callback's answer back.
 */
#include "engine/runtime/timers/Timer_Logic.h"

#include <utility>

#include "engine/runtime/timers/TimerController.h"

namespace Kesmer {

using namespace platform;

Timer_Logic::Timer_Logic(TimerCall callBack, float waitTime, Ref<Component> mo)
    : mCallBack(std::move(callBack)), mWaitTime(waitTime) {
    SetNextTime(waitTime);
    TEvent::SetBody(std::move(mo));
}

std::shared_ptr<Timer_Logic> Timer_Logic::SetTimer(TimerCall fun, float waitTime, Ref<Component> mo) {
    return TimerController::SetTimer(std::make_shared<Timer_Logic>(std::move(fun), waitTime, std::move(mo)));
}

void Timer_Logic::ResetData() {
    SetNextTime(mWaitTime);
    TimerEvent::ResetData();
}

float Timer_Logic::PlayLogic(float timeDp) {
    // Stored before the call, so that the callback can read `delayTime()` for this frame.
    m_delayTime = timeDp;
    return mCallBack(*this);
}

}  // namespace Kesmer
