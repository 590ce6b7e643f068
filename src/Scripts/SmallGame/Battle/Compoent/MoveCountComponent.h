#pragma once

#include "Scripts/SmallGame/Battle/Compoent/GameComponent.h"

namespace SmallGame {

// The number of legs a soldier has started.
struct MoveCountComponent final : GameComponent<ComponentType::MoveCount> {
    int MoveCount = 0;
};

using IMoveCountComponent = const MoveCountComponent;

}  // namespace SmallGame
