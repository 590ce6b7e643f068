#pragma once

#include <string>

#include "platform/core/Math.h"

namespace SmallGame {

// One tower, obstacle or decoration of a level. The display and the simulation share each instance
// through a `std::shared_ptr`, so a camp or level written by one is seen by the other, and a map keyed
// by a unit goes by its identity.
struct UnitData {
    // Towers are numbered from 1 when the level is built; other units keep 0.
    int ID = 0;
    // The kind: 1 to 100 are towers, 101 to 150 obstacles, 151 to 200 decorations.
    int unitID = 0;
    // 0 is neutral, 1 the player, 2 to 5 are opponents.
    int campID = 0;
    int level = 0;
    platform::Vec3Int cell;
    // These three place obstacles and decorations only.
    platform::Vec3 rotation;
    platform::Vec3 localPos;
    platform::Vec3 scale{1, 1, 1};
    // The speech bubble of a decoration; 0 for none.
    int info = 0;

    UnitData() = default;
    explicit UnitData(int kind) : unitID(kind) {}

    std::string ToString() const;
};

}  // namespace SmallGame
