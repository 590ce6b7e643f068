/*
 * Keeps the step length and the stop switch in one State from the runtime's slot, which the static
 * accessors all read and write.
 */
#include "Scripts/SmallGame/Battle/Utils/TimeUtils.h"

#include <algorithm>

#include "platform/core/Runtime.h"

namespace SmallGame {

void TimeUtils::SetFrameTime(float frameTime) {
    constexpr float kWidestFactor = 64;
    // With the default of 0.025 the step stays between about 0.0004 and 1.6.
    Current().FrameTime =
        std::clamp(frameTime, DefaultFrameTime / kWidestFactor, DefaultFrameTime * kWidestFactor);
}

TimeUtils::State& TimeUtils::Current() {
    return platform::Runtime::Slot<State>();
}

}  // namespace SmallGame
