#pragma once

#include "Scripts/SmallGame/Battle/Compoent/GameComponent.h"

namespace SmallGame {

// A tick for an AI to remember. Neither AI uses it.
struct AIViewTickComponent final : GameComponent<ComponentType::AIViewTick> {
    int Tick = 0;
};

using IAIViewTickComponent = const AIViewTickComponent;

}  // namespace SmallGame
