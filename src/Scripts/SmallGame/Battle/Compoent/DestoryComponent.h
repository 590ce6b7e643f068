#pragma once

#include "Scripts/SmallGame/Battle/Compoent/GameComponent.h"

namespace SmallGame {

// Marks an entity for removal at the end of the tick.
struct DestoryComponent final : GameComponent<ComponentType::Destroy> {};

using IDestoryComponent = const DestoryComponent;

}  // namespace SmallGame
