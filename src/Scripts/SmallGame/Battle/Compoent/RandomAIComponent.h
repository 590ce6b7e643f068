#pragma once

#include "Scripts/SmallGame/Battle/Compoent/GameComponent.h"

namespace SmallGame {

// Marks the controller of a camp that the random AI plays.
struct RandomAIComponent final : GameComponent<ComponentType::RandomAI> {};

using IRandomAIComponent = const RandomAIComponent;

}  // namespace SmallGame
