/*
 * Turns units and tower IDs into text.
 */
#include "Scripts/SmallGame/Display/Records/UnitInfo.h"

#include <fmt/format.h>

#include "platform/core/text/NumberText.h"

namespace SmallGame {

std::string UnitInfo::ToString() const {
    // The ID printed is the kind, unitID, not the unit's own ID; `info` must be set.
    return fmt::format("ID:{}, cell:({}, {}, {})", info->unitID, info->cell.x, info->cell.y, info->cell.z);
}

std::string TowerIdOf(const UnitData& tower) {
    return platform::NumberText::Write(tower.ID);
}

}  // namespace SmallGame
