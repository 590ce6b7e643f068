#pragma once

#include "Scripts/SmallGame/Battle/Compoent/GameComponent.h"
#include "Scripts/SmallGame/Battle/Tools/TruncateToInt.h"

namespace SmallGame {

// The battle clock: the ticks run so far, and the ticks in a second. The only component changed in place.
struct TimeComponent final : GameComponent<ComponentType::Time> {
    int Tick = 0;
    int Frame = 0;

    int TimeToFrame(float time) const { return TruncateToInt(static_cast<float>(Frame) * time); }
    void Clear() override { Tick = 0; }
};

using ITimeComponent = TimeComponent;

}  // namespace SmallGame
