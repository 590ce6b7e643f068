#pragma once

#include <string>

#include "Scripts/SmallGame/Battle/Compoent/GameComponent.h"

namespace SmallGame {

// The text id of a tower or a soldier, by which orders, roads and timers name it.
struct UIDComponent final : GameComponent<ComponentType::UID> {
    std::string UID;
};

using IUIDComponent = const UIDComponent;

}  // namespace SmallGame
