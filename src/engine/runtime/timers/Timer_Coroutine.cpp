#include "engine/runtime/timers/Timer_Coroutine.h"

#include "engine/runtime/timers/TimerController.h"
#include "platform/core/Log.h"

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
    if (IsValid()) Log::Guard([this] { mFinishEvent(*this); });
    mEndCallBack.Raise(*this);
}

}  // namespace Kesmer
