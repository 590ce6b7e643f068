#pragma once

#include "Scripts/SmallGame/Battle/Compoent/GameComponent.h"

namespace SmallGame {

// A speed of movement. Soldiers march at the one in their GameInfo instead.
struct MoveSpeedComponent final : GameComponent<ComponentType::MoveSpeed> {
    float Speed = 0;
};

using IMoveSpeedComponent = const MoveSpeedComponent;

}  // namespace SmallGame
