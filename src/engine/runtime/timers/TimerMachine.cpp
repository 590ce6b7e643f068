/*
 * Runs each timer when its time has come and moves timers between the wheel, the per-frame list
 * and the paused list. Update fixes the frame's clock, applies the posted requests, plays the
 * short waits, lets the wheel hand over the timers it has reached, and may check one paused timer.
 * Requests arrive through PushTurnEvent, where mTurnType and m_isInTurnList keep a timer from
 * standing twice in the request queue. The machine must be owned by a shared_ptr, as Update and
 * SetTimer rely on it.
 */
#include "engine/runtime/timers/TimerMachine.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string>
#include <utility>

#include "engine/resources/diagnostics/ScriptsTime.h"
#include "engine/runtime/core/FEConfigure.h"
#include "platform/core/Log.h"

namespace Kesmer {

using namespace platform;

using enum TimerEvent::TimerTurnType;
using enum TimerEvent::TimerRunQueue;

namespace {

// Up to this many paused timers are not worth searching for dead owners.
constexpr std::size_t kFewPausedTimers = 20;

// TT_Reset and TT_Delete are accepted whatever is pending. A parked timer keeps TT_Pause as its
// pending type, which is what lets TT_UnPause through; after TT_Delete only a reset or another
// delete is accepted.
bool Accepts(TimerEvent::TimerTurnType pending, TimerEvent::TimerTurnType request) {
    switch (request) {
        case TT_DynamicTurn:
            return pending == TT_None;
        case TT_Pause:
            return pending == TT_None || pending == TT_UnPause;
        case TT_UnPause:
            return pending == TT_Pause;
        default:
            return request == TT_Reset || request == TT_Delete;
    }
}

std::string NameOf(TimerEvent::TimerTurnType type) {
    // The order must match TimerTurnType, whose values serve as the index.
    constexpr std::array kNames{"TT_None",    "TT_DynamicTurn", "TT_Pause",
                                "TT_UnPause", "TT_Reset",       "TT_Delete"};
    return kNames.at(static_cast<std::size_t>(type));
}

}  // namespace

TimerMachine::TimerMachine()
    : mWhellControl([this](const TimerList& reached) { HandleWhell(reached); }),
      mStartTime(static_cast<double>(ScriptsTime::GetTimes())),
      mTimerRunTime(mStartTime) {}

void TimerMachine::SetTimer(const std::shared_ptr<TimerEvent>& timer) {
    if (timer->mMachine.lock().get() != this) {
        // Whatever place the timer had went with its earlier machine.
        timer->mMachine = weak_from_this();
        timer->mRunQueue = Q_Free;
        timer->m_isInTurnList = false;
    }
    PustTimer(timer);
}

void TimerMachine::PushTurnEvent(TimerEvent::TimerTurnType type, TimerEvent& timer) {
    if (!Accepts(timer.mTurnType, type)) {
        if (type == TT_DynamicTurn)
            Log::Error("定时器失败无法:" + NameOf(timer.mTurnType) + "->" + NameOf(type));
        return;
    }
    // A stop or a reset overtakes the placing that it cancels.
    if (timer.mTurnType == TT_DynamicTurn && timer.m_isInTurnList) {
        std::erase_if(mTurnEvents, [&](const auto& each) { return each.get() == &timer; });
        timer.m_isInTurnList = false;
    }
    timer.mTurnType = type;
    // A queued timer keeps its place and only its type changes, so a pause followed by a resume
    // leaves one TT_UnPause entry.
    if (std::exchange(timer.m_isInTurnList, true)) return;

    auto shared = std::static_pointer_cast<TimerEvent>(timer.shared_from_this());
    // Placings on the wheel go to the back and everything else to the front, so stops and pauses
    // are applied before them.
    if (type == TT_DynamicTurn && timer.IsStatic) {
        mTurnEvents.push_back(std::move(shared));
    } else {
        mTurnEvents.push_front(std::move(shared));
    }
}

void TimerMachine::Update() {
    // A callback may replace the machine that is calling it.
    const auto keepAlive = shared_from_this();
    const auto now = static_cast<double>(ScriptsTime::GetTimes());
    mDeltaTime = static_cast<float>((now - mTimerRunTime) / 1000);
    mTimerRunTime = now;

    ApplyTurnEvents();
    PlayDynamicTimers();
    mWhellControl.AdvanceTo(TickAt(now));
    CheckPausedTimers();
    mWhellControl.Check();
}

void TimerMachine::ApplyTurnEvents() {
    while (!mTurnEvents.empty()) {
        const std::shared_ptr<TimerEvent> timer = std::move(mTurnEvents.front());
        mTurnEvents.pop_front();
        if (timer->mTurnType == TT_Reset) timer->ResetData();
        // Cleared after ResetData, so a stop posted from inside it changes the type of this entry,
        // which is read again below, instead of adding a second entry.
        timer->m_isInTurnList = false;
        // TT_None, left by a SetTimer after the request was posted, matches neither branch: the
        // timer is already placed.
        if (timer->mTurnType == TT_Delete) {
            ForceFree(timer, true);
        } else if (timer->mTurnType != TT_None) {
            PustTimer(timer);
        }
    }
}

void TimerMachine::PlayDynamicTimers() {
    // From the end, so that neither a removal nor a new timer disturbs the walk.
    for (std::size_t i = mDynamicTimerEvents.size(); i-- > 0;) {
        if (i >= mDynamicTimerEvents.size()) continue;
        const std::shared_ptr<TimerEvent> timer = mDynamicTimerEvents[i];
        const TimerState result = _PlayTimer(*timer);
        // A stopped or paused timer leaves the list now, and its pending request decides where it
        // goes.
        if (result == TimerState::T_Turn) ForceFree(timer, false);
        if (result == TimerState::T_Carry && timer->IsStatic) PushTurnEvent(TT_DynamicTurn, *timer);
    }
}

void TimerMachine::HandleWhell(const TimerList& reached) {
    for (const auto& timer : reached) {
        // An earlier callback in this batch may have placed the timer again through SetTimer.
        if (timer->mRunQueue != Q_Free) continue;
        // Tick numbers are rounded down: with a start of 0, a nextTime of 1239 lies in tick 123,
        // which a frame at 1234 has already reached.
        const TimerState result = _PlayTimer(*timer);
        // One that is reached before its time is placed again, unless a pending request will see to it.
        const bool isEarly = result == TimerState::T_None && timer->mTurnType == TT_None;
        if (result == TimerState::T_Carry || isEarly) PushTurnEvent(TT_DynamicTurn, *timer);
    }
}

void TimerMachine::CheckPausedTimers() {
    if (mPauseEvents.size() <= kFewPausedTimers) return;
    if (_PauseSpy >= mPauseEvents.size()) {
        _PauseSpy = 0;
        return;
    }
    const std::shared_ptr<TimerEvent> timer = mPauseEvents[_PauseSpy];
    // After a removal the index stays, because the next timer has moved into its place.
    if (timer->IsValid()) {
        ++_PauseSpy;
    } else {
        ForceFree(timer, true);
    }
}

void LogTimerFailure() {
    try {
        // Rethrows the current exception, so the function must be called while one is being
        // handled; otherwise this ends the program.
        throw;
    } catch (const std::exception& error) {
        Log::Error(std::string("定时器报错:") + error.what());
    } catch (...) {
        Log::Error("定时器报错:未知异常");
    }
}

TimerMachine::TimerState TimerMachine::_PlayTimer(TimerEvent& timer) {
    if (!timer.IsValid()) {
        timer.StopTimer();
        return TimerState::T_Turn;
    }
    if (timer.state() != TEvent::EventState::ES_Normal) return TimerState::T_Turn;
    if (timer.nextTime > mTimerRunTime) return TimerState::T_None;

    // Stays below 0 when the callback throws, which stops the timer.
    float wait = -1;
    try {
        wait =
            FEConfigure::mIsLeaker() ? timer.DebugPlayCallBack(mDeltaTime) : timer.PlayCallBack(mDeltaTime);
    } catch (...) {
        LogTimerFailure();
    }
    if (wait < 0) {
        timer.StopTimer();
        return TimerState::T_Turn;
    }
    timer.SetNextTime(wait);
    return TimerState::T_Carry;
}

void TimerMachine::PustTimer(const std::shared_ptr<TimerEvent>& timer) {
    // Leaving the old queue first keeps a timer in at most one queue.
    ForceFree(timer, false);
    timer->mTurnType = TT_None;
    if (timer->state() == TEvent::EventState::ES_Pause) {
        mPauseEvents.push_back(timer);
        timer->mTurnType = TT_Pause;
        timer->mRunQueue = Q_Pause;
    } else if (timer->IsStatic) {
        timer->_Tag = TickAt(timer->nextTime);
        mWhellControl.AddTimer(timer);
    } else {
        mDynamicTimerEvents.push_back(timer);
        timer->mRunQueue = Q_Dynamic;
    }
}

void TimerMachine::ForceFree(const std::shared_ptr<TimerEvent>& timer, bool tagDelete) {
    if (timer->mRunQueue == Q_Static) WhellControl::RemoveTimer(*timer);
    if (timer->mRunQueue == Q_Dynamic) std::erase(mDynamicTimerEvents, timer);
    if (timer->mRunQueue == Q_Pause) std::erase(mPauseEvents, timer);
    timer->mRunQueue = Q_Free;
    if (tagDelete) timer->mTurnType = TT_Delete;
}

std::int64_t TimerMachine::TickAt(double time) const {
    // An endless wait must still fit a tick number.
    constexpr double kLastTick = 1e18;
    // With a start of 5000, a time of 5129 falls in tick 12, and a nextTime of 0 is clamped to
    // tick 0.
    return static_cast<std::int64_t>(std::clamp((time - mStartTime) / DEGREE, 0.0, kLastTick));
}

}  // namespace Kesmer
