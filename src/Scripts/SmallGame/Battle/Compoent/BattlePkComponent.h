#pragma once

#include <string>

#include "Scripts/SmallGame/Battle/Compoent/GameComponent.h"

namespace SmallGame {

// A request for a duel between the soldiers of two uids.
struct BattlePkComponent final : GameComponent<ComponentType::BattlePk> {
    std::string ps1;
    std::string ps2;
};

using IBattlePkComponent = const BattlePkComponent;

}  // namespace SmallGame
