#pragma once

#include "Scripts/SmallGame/Battle/Compoent/GameComponent.h"
#include "platform/core/Math.h"

namespace SmallGame {

// The start and the end of a soldier's leg, and whether it has arrived.
struct MoveTargetComponent final : GameComponent<ComponentType::MoveTarget> {
    platform::Vec3 Sp;
    platform::Vec3 Dp;
    bool IsEnd = false;
};

using IMoveTargetComponent = const MoveTargetComponent;

}  // namespace SmallGame
