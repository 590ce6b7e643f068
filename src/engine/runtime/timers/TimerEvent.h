#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/runtime/timers/TEvent.h"

namespace Kesmer {

class TimerEvent;
class TimerMachine;

using TimerList = std::vector<std::shared_ptr<TimerEvent>>;

// A timer that the timer machine runs. `PlayLogic` does its work and answers how many seconds to wait
// before the next call: below 0 stops the timer, and 0 asks for the next frame.
class TimerEvent : public TEvent {
public:
    // A request to change queue, which the machine applies as its next frame begins.
    enum class TimerTurnType { TT_None, TT_DynamicTurn, TT_Pause, TT_UnPause, TT_Reset, TT_Delete };
    enum class TimerRunQueue { Q_Free, Q_Static, Q_Dynamic, Q_Pause };

    // `TT_Reset` starts the timer over, even a stopped one. Does nothing for a timer without a machine.
    void TurnTimer(TimerTurnType type);
    TimerRunQueue RunQueue() const { return mRunQueue; }

    void StopTimer() override;
    void PauseTimer(bool ispause) override;
    // Keeps a pause that was asked for.
    void ResetData() override;
    // `timeDp` is the length of the machine's frame, in seconds.
    virtual float PlayLogic(float timeDp);

    TimerEvent& SetNextTime(float waitTime);
    float PlayCallBack(float dp);
    // As `PlayCallBack`, and logs a call that takes more than half a second.
    float DebugPlayCallBack(float dp);

    // The calls since the timer was made or reset.
    int frequency = 0;
    double nextTime = 0;
    // Whether the wait is long enough for the wheel.
    bool IsStatic = false;

private:
    friend class TimerMachine;
    friend class WhellControl;

    std::weak_ptr<TimerMachine> mMachine;
    // The wheel tick in which the timer is due, and the slot where it waits for it.
    std::int64_t _Tag = 0;
    TimerList* _Slot = nullptr;
    TimerTurnType mTurnType = TimerTurnType::TT_None;
    TimerRunQueue mRunQueue = TimerRunQueue::Q_Free;
    bool m_isInTurnList = false;
    bool _IsPause = false;
    double _pauseTime = 0;
};

}  // namespace Kesmer
