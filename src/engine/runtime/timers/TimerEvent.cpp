/*
 * Adds waiting, pausing and queue requests to a timer. The machine calls PlayCallBack once
 * nextTime has come and passes the answer to SetNextTime, which sets the next moment and chooses
 * between the wheel and the list examined every frame. Stops and pauses change the state at once,
 * but the queue follows only through TurnTimer.
 */
#include "engine/runtime/timers/TimerEvent.h"

#include "engine/runtime/timers/TimerMachine.h"
#include "platform/core/Log.h"
#include "platform/core/text/NumberText.h"

namespace Kesmer {

using namespace platform;

namespace {

constexpr float kShortestWaitSeconds = 0.0001f;
constexpr float kShortestWheelWaitSeconds = 0.1f;
constexpr double kShortestWheelResumeMs = 5000;
constexpr double kSlowCallMs = 500;

}  // namespace

void TimerEvent::TurnTimer(TimerTurnType type) {
    if (const auto machine = mMachine.lock()) machine->PushTurnEvent(type, *this);
}

void TimerEvent::StopTimer() {
    TEvent::StopTimer();
    TurnTimer(TimerTurnType::TT_Delete);
}

void TimerEvent::PauseTimer(bool ispause) {
    _IsPause = ispause;
    const EventState before = state();
    TEvent::PauseTimer(ispause);
    if (state() == before) return;

    const double now = Now();
    if (ispause) {
        _pauseTime = now;
    } else {
        // Both times move by the length of the pause: paused at 1000 and resumed at 4000, a
        // nextTime of 2500 becomes 5500. The 1500 ms left are below the 5000 limit, so the timer
        // resumes in the per-frame list.
        _startTime += now - _pauseTime;
        nextTime += now - _pauseTime;
        IsStatic = nextTime - now >= kShortestWheelResumeMs;
    }
    TurnTimer(ispause ? TimerTurnType::TT_Pause : TimerTurnType::TT_UnPause);
}

void TimerEvent::ResetData() {
    frequency = 0;
    TEvent::ResetData();
    _pauseTime = _IsPause ? Now() : 0;
    // The base version sets the state without posting a request or shifting the times.
    TEvent::PauseTimer(_IsPause);
}

float TimerEvent::PlayLogic(float) {
    return -1;
}

TimerEvent& TimerEvent::SetNextTime(float waitTime) {
    IsStatic = waitTime >= kShortestWheelWaitSeconds;
    // A wait of 0.05 sets nextTime 50 ms ahead and stays off the wheel, while 0.5 is long enough
    // for it.
    if (waitTime > kShortestWaitSeconds) {
        nextTime = Now() + waitTime * 1000;
    } else if (nextTime > Now()) {
        // No wait at all also cuts short a wait that is under way.
        nextTime = 0;
    }
    return *this;
}

float TimerEvent::PlayCallBack(float dp) {
    ++frequency;
    return PlayLogic(dp);
}

float TimerEvent::DebugPlayCallBack(float dp) {
    const double start = Now();
    const float wait = PlayCallBack(dp);
    const double elapsed = Now() - start;
    if (elapsed > kSlowCallMs) {
        Log::Info(BodyName() + "定时器运行超过:" + NumberText::Write(static_cast<float>(elapsed / 1000)));
    }
    return wait;
}

}  // namespace Kesmer
