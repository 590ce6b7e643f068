#pragma once

#include <functional>
#include <memory>

#include "engine/runtime/timers/TimerEvent.h"

namespace Kesmer {

// The everyday timer: a callback that answers the seconds until its next call, 0 for the next frame, or
// -1 to stop.
class Timer_Logic : public TimerEvent {
public:
    using TimerCall = std::function<float(Timer_Logic&)>;

    Timer_Logic(TimerCall callBack, float waitTime, platform::Ref<platform::Component> mo);

    // Starts a timer whose first call comes after `waitTime` seconds and which ends with `mo`.
    static std::shared_ptr<Timer_Logic> SetTimer(TimerCall fun, float waitTime,
                                                 platform::Ref<platform::Component> mo = {});

    // The length in seconds of the frame in which the callback runs.
    float delayTime() const { return m_delayTime; }

    // Waits the first wait again.
    void ResetData() override;
    float PlayLogic(float timeDp) override;

private:
    TimerCall mCallBack;
    float mWaitTime;
    float m_delayTime = 0;
};

}  // namespace Kesmer
