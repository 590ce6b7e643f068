#pragma once

#include "Scripts/SmallGame/Battle/Compoent/GameComponent.h"
#include "platform/core/Math.h"

namespace SmallGame {

// The unit direction of a soldier's march.
struct DirComponent final : GameComponent<ComponentType::Dir> {
    platform::Vec3 MoveDir;
};

using IDirComponent = const DirComponent;

}  // namespace SmallGame
