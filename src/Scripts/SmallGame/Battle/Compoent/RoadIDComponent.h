#pragma once

#include <string>

#include "Scripts/SmallGame/Battle/Compoent/GameComponent.h"

namespace SmallGame {

// The road a soldier walks, the same in both directions.
struct RoadIDComponent final : GameComponent<ComponentType::RoadID> {
    std::string RoadID;
};

using IRoadIDComponent = const RoadIDComponent;

}  // namespace SmallGame
