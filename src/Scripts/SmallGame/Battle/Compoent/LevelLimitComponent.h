#pragma once

#include "Scripts/SmallGame/Battle/Compoent/GameComponent.h"

namespace SmallGame {

// The level whose production rates a tower uses. It always equals the tower's level.
struct LevelLimitComponent final : GameComponent<ComponentType::LevelLimit> {
    int MaxLevel = 0;
};

using ILevelLimitComponent = const LevelLimitComponent;

}  // namespace SmallGame
