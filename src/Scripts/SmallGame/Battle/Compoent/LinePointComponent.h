#pragma once

#include <string>

#include "Scripts/SmallGame/Battle/Compoent/GameComponent.h"

namespace SmallGame {

// The uids of the towers at the start and at the end of a soldier's leg.
struct LinePointComponent final : GameComponent<ComponentType::LinePoint> {
    std::string Sp;
    std::string Dp;
};

using ILinePointComponent = const LinePointComponent;

}  // namespace SmallGame
