#pragma once

#include "Scripts/SmallGame/Battle/Compoent/GameComponent.h"
#include "platform/core/Math.h"

namespace SmallGame {

// A tower's centre, or where a soldier stands.
struct PosComponent final : GameComponent<ComponentType::Pos> {
    platform::Vec3 Pos;
};

using IPosComponent = const PosComponent;

}  // namespace SmallGame
