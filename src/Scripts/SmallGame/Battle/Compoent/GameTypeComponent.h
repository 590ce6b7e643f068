/*
 * Sorts entities into towers, soldiers and lines, and names each kind with the text that keys the
 * game type index.
 */
#pragma once

#include <array>
#include <cstddef>

#include "Scripts/SmallGame/Battle/Compoent/GameComponent.h"

namespace SmallGame {

enum class SmallGameType { Tower, Soldier, Line };

constexpr const char* NameOf(SmallGameType type) {
    // The texts must keep the order of the enumerators: Line is 2 and picks the third. A value
    // past the end makes at throw.
    return std::array{"Tower", "Soldier", "Line"}.at(static_cast<std::size_t>(type));
}

// What kind of thing an entity is.
struct GameTypeComponent final : GameComponent<ComponentType::GameType> {
    SmallGameType GameType = SmallGameType::Tower;
};

using IGameTypeComponent = const GameTypeComponent;

}  // namespace SmallGame
