#pragma once

#include "Scripts/SmallGame/Battle/Compoent/GameComponent.h"

namespace SmallGame {

// A tower's experience at its last fold.
struct ExpComponent final : GameComponent<ComponentType::Exp> {
    float Exp = 0;
};

using IExpComponent = const ExpComponent;

}  // namespace SmallGame
