#pragma once

#include "Scripts/SmallGame/Battle/Compoent/GameComponent.h"

namespace SmallGame {

// The tick at which a tower makes its next soldier. Only a tower with roads has it.
struct CreateSoldierComponent final : GameComponent<ComponentType::CreateSoldier> {
    int Tick = 0;
};

using ICreateSoldierComponent = const CreateSoldierComponent;

}  // namespace SmallGame
