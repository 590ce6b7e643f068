#pragma once

#include "Scripts/SmallGame/Battle/Compoent/GameComponent.h"

namespace SmallGame {

// A tower's level.
struct LevelComponent final : GameComponent<ComponentType::Level> {
    int Level = 0;
};

using ILevelComponent = const LevelComponent;

}  // namespace SmallGame
