#pragma once

#include "Scripts/ObjjData/ObjSystem.h"
#include "Scripts/SmallGame/Display/Records/WaitTimeData.h"
#include "platform/core/Time.h"

namespace SmallGame {

// Counts each timer on by the frame time, and calls and destroys those whose time is up.
template <class Timer, float (*FrameTime)()>
class TimerSystem : public ObjE::UpdateSystem<Timer> {
public:
    void OnUpdate(ObjE::IGroupEnumerable<Timer> entitys) override {
        for (const auto& timer : entitys) {
            timer->runtime += FrameTime();
            if (timer->runtime < timer->waitTime) continue;
            timer->handler();
            this->World().DestroyEntity(timer);
        }
    }
};

using WaitTimeSystem = TimerSystem<IWaitTimeData, &platform::Time::Delta>;
using WaitUnscaleTimeSystem = TimerSystem<IWaitUnscaleTimeData, &platform::Time::UnscaledDelta>;

}  // namespace SmallGame
