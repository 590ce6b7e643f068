#pragma once

#include "Scripts/SmallGame/Battle/Compoent/GameComponent.h"

namespace SmallGame {

// The tick of a tower's last fold, and the experience it gains in each tick since.
struct CreateExpComponent final : GameComponent<ComponentType::CreateExp> {
    int Tick = 0;
    float AddExp = 0;
};

using ICreateExpComponet = const CreateExpComponent;

}  // namespace SmallGame
