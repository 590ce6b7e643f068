#pragma once

#include <functional>

#include "Scripts/SmallGame/Display/Records/ITransEntity.h"
#include "Scripts/SmallGame/Display/Records/UnitID.h"

namespace SmallGame {

// Once `runtime` has reached `waitTime` seconds, the handler is called and the entity destroyed. Every timer
// must have a handler.
struct TimedCall {
    float waitTime = 0;
    float runtime = 0;
    std::function<void()> handler;
};

struct IWaitTimeData : ObjE::Implements<>, TimedCall {};
struct IWaitUnscaleTimeData : ObjE::Implements<>, TimedCall {};

struct WaitTimeData : ObjE::Implements<IWaitTimeData> {};
struct WaitUnscaleTimeData : ObjE::Implements<IWaitUnscaleTimeData> {};

// A puff of smoke or sparks at a tower, which ends by its timer.
struct EffectInfo : ObjE::Implements<ITransEntity, IWaitTimeData> {
    int infoID() const override { return UnitID::Effect; }
};

}  // namespace SmallGame
