/*
 * Writes a unit as text for reading; the number after "ID:" is `unitID`, not `ID`.
 */
#include "Scripts/SmallGame/Fix/UnitData.h"

#include <fmt/core.h>

namespace SmallGame {

std::string UnitData::ToString() const {
    return fmt::format("ID:{}, cell:({}, {}, {}), level:{}", unitID, cell.x, cell.y, cell.z, level);
}

}  // namespace SmallGame
