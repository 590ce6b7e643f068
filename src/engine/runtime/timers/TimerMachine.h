#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

#include "engine/runtime/timers/TimerEvent.h"
#include "engine/runtime/timers/WhellControl.h"

namespace Kesmer {

// Logs the exception being handled as the failure of a timer's callback, whatever was thrown: a callback
// that throws is stopped, and the other timers of the frame go on.
void LogTimerFailure();

// Runs timers. Short waits sit in a list that is examined every frame, long ones on a timing wheel, and
// paused timers in a list of their own. A change of queue is posted as a request and applied when the next
// frame begins, so callbacks may stop, pause and reset any timer while a queue is being walked.
class TimerMachine : public std::enable_shared_from_this<TimerMachine> {
public:
    // Milliseconds in one tick of the wheel.
    static constexpr int DEGREE = 10;

    TimerMachine();
    TimerMachine(const TimerMachine&) = delete;
    TimerMachine& operator=(const TimerMachine&) = delete;

    void SetTimer(const std::shared_ptr<TimerEvent>& timer);
    // A later request replaces a pending one, where the pending one allows it.
    void PushTurnEvent(TimerEvent::TimerTurnType type, TimerEvent& timer);
    void Update();

private:
    enum class TimerState { T_None, T_Carry, T_Turn };

    void ApplyTurnEvents();
    void PlayDynamicTimers();
    void HandleWhell(const TimerList& reached);
    void CheckPausedTimers();

    TimerState _PlayTimer(TimerEvent& timer);
    void PustTimer(const std::shared_ptr<TimerEvent>& timer);
    void ForceFree(const std::shared_ptr<TimerEvent>& timer, bool tagDelete);
    std::int64_t TickAt(double time) const;

    WhellControl mWhellControl;
    TimerList mDynamicTimerEvents;
    TimerList mPauseEvents;
    std::deque<std::shared_ptr<TimerEvent>> mTurnEvents;
    double mStartTime;
    // The clock as this frame began, and the seconds since the frame before.
    double mTimerRunTime;
    float mDeltaTime = 0;
    std::size_t _PauseSpy = 0;
};

}  // namespace Kesmer
