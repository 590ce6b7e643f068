#pragma once

#include "Scripts/SmallGame/Battle/Compoent/GameComponent.h"

namespace SmallGame {

// Marks a frozen tower.
struct FrozenComponent final : GameComponent<ComponentType::Frozen> {};

using IFrozenComponent = const FrozenComponent;

}  // namespace SmallGame
