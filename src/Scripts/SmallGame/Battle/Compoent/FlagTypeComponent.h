#pragma once

#include "Scripts/SmallGame/Battle/Compoent/GameComponent.h"

namespace SmallGame {

// The camps above these two are the opponents.
constexpr int kNeutralCamp = 0;
constexpr int kPlayerCamp = 1;

// In an order: whichever camp owns the tower.
constexpr int kAnyCamp = 0;

// The camp of a tower, a soldier or a camp controller.
struct FlagTypeComponent final : GameComponent<ComponentType::Flag> {
    int FlagType = 0;
};

using IFlagTypeComponent = const FlagTypeComponent;

}  // namespace SmallGame
