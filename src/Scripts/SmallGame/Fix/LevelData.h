#pragma once

#include <memory>
#include <vector>

#include "Scripts/SmallGame/Fix/UnitData.h"

namespace SmallGame {

// The units of one level in layout order. Creating it in the display world builds the level.
struct LevelData {
    std::vector<std::shared_ptr<UnitData>> units;
};

}  // namespace SmallGame
