#pragma once

#include "Scripts/SmallGame/Battle/Compoent/GameComponent.h"

namespace SmallGame {

// A soldier's kind, or the kind that a tower makes.
struct SoldierTypeComponent final : GameComponent<ComponentType::SoldierType> {
    int SoldierType = 0;
};

using ISoldierTypeComponent = const SoldierTypeComponent;

}  // namespace SmallGame
