#pragma once

#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "engine/runtime/timers/Timer_Coroutine.h"
#include "platform/core/Delegate.h"

namespace Kesmer {

class Timer_Logic;

// A batch of routine timers, of which a bounded number run at once. One is started each frame, and each
// that ends starts the next. A batch is made with `std::make_shared` and keeps itself alive while it runs.
class Timer_Mix : public platform::Tracked, public std::enable_shared_from_this<Timer_Mix> {
public:
    explicit Timer_Mix(int max) : mMaxUse(max) {}

    // Takes a timer that has not been started; also while the batch runs.
    void AddTimer(std::shared_ptr<Timer_Coroutine> cor);
    void Play();
    bool IsOver() const { return m_isOver; }

    // Both wait at least one frame.
    platform::Routine WaitPlay();
    platform::Routine WaitOver();

    // The callback runs after every finish, which `CurNum` already counts. What it throws there is logged as
    // the failure of a timer, and the batch goes on.
    void OnUpdate(platform::Delegate<Timer_Mix&> callBack) { mUpdateAction = std::move(callBack); }
    void SendUpdateAction() { mUpdateAction(*this); }

    // The routines added, and those finished.
    int MaxNum = 0;
    int CurNum = 0;

private:
    float PlayFun();
    void FinishEvent(Timer_Coroutine& logic);

    int mMaxUse;
    std::deque<std::shared_ptr<Timer_Coroutine>> mTimers;
    std::vector<std::shared_ptr<Timer_Coroutine>> mProgressTimers;
    std::weak_ptr<Timer_Logic> mTimerLogic;
    platform::Delegate<Timer_Mix&> mUpdateAction;
    bool m_isOver = false;
    int stackNum = 0;
};

}  // namespace Kesmer
