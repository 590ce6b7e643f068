/*
 * Feeds queued routine timers to `TimerController`, with at most `mMaxUse` in progress. `Play`
 * sets up a starter timer that calls `PlayFun` frame by frame, and `FinishEvent` calls it too when
 * a routine ends. The batch is over when the queue and the progress list are both empty; the
 * starter then answers -1.
 */
#include "engine/runtime/timers/Timer_Mix.h"

#include <iterator>

#include "engine/runtime/timers/TimerController.h"
#include "engine/runtime/timers/TimerMachine.h"
#include "engine/runtime/timers/Timer_Logic.h"

namespace Kesmer {

using namespace platform;

namespace {

// Routines that end at once start each other; this bounds how deep those calls nest.
constexpr int kMostDirectStarts = 30;

Routine WaitUntilOver(std::shared_ptr<Timer_Mix> batch, bool playsFirst) {
    if (playsFirst) batch->Play();
    do {
        co_await NextFrame();
    } while (!batch->IsOver());
}

}  // namespace

void Timer_Mix::AddTimer(std::shared_ptr<Timer_Coroutine> cor) {
    mTimers.push_back(std::move(cor));
    ++MaxNum;
}

void Timer_Mix::Play() {
    m_isOver = false;
    // A starter that still runs is kept, so a second `Play` does not double the starts per frame.
    if (const auto starter = mTimerLogic.lock(); starter && starter->IsValid()) return;
    mTimerLogic =
        Timer_Logic::SetTimer([self = shared_from_this()](Timer_Logic&) { return self->PlayFun(); }, 0);
}

Routine Timer_Mix::WaitPlay() {
    return WaitUntilOver(shared_from_this(), true);
}

Routine Timer_Mix::WaitOver() {
    return WaitUntilOver(shared_from_this(), false);
}

float Timer_Mix::PlayFun() {
    if (std::ssize(mProgressTimers) >= mMaxUse) return 0;
    if (mTimers.empty()) {
        m_isOver = mProgressTimers.empty();
        return m_isOver ? -1 : 0;
    }

    const std::shared_ptr<Timer_Coroutine> next = std::move(mTimers.front());
    mTimers.pop_front();
    // Listed before the start, since a routine that ends at once calls `FinishEvent` inside
    // `SetYieldTimer`, which erases the entry. `next` keeps the timer alive through that.
    mProgressTimers.push_back(next);
    if (next->IsValid()) {
        next->_SetEndCallBack({this, &Timer_Mix::FinishEvent});
        TimerController::SetYieldTimer(next);
    } else {
        FinishEvent(*next);
    }
    return 0;
}

void Timer_Mix::FinishEvent(Timer_Coroutine& logic) {
    std::erase_if(mProgressTimers, [&](const auto& timer) { return timer.get() == &logic; });
    ++CurNum;
    // The bookkeeping goes on whatever the callback throws, or the batch would never end.
    try {
        SendUpdateAction();
    } catch (...) {
        LogTimerFailure();
    }
    // Of 31 finishes, 30 call `PlayFun` here; the last one resets the count and leaves the start
    // to the starter's next frame.
    if (stackNum++ < kMostDirectStarts) {
        PlayFun();
    } else {
        stackNum = 0;
    }
}

}  // namespace Kesmer
