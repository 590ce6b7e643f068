/*
 * Converts units between the layout form, whose cells are floats, and the battle form, whose cells
 * are whole numbers. The trip is not exact: a cell coordinate of 2.3 becomes 3 and returns as 3.0.
 */
#include "Scripts/SmallGame/Fix/tower_game_data.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "platform/core/text/NumberText.h"

using namespace platform;
using SmallGame::LevelData;
using SmallGame::UnitData;

namespace {

// A layout can hold any float, and most of them have no int.
int CellOf(float coordinate) {
    // Well inside the range of a 32-bit int, which ends near 2.1e9; casting a float beyond that
    // range is undefined.
    constexpr float kFarthest = 1e9f;
    // Tested first, because clamp would let NaN through to the cast.
    if (std::isnan(coordinate)) return 0;
    // 2.1 becomes 3 and -2.1 becomes -2; an infinity ends at the limit.
    return static_cast<int>(std::ceil(std::clamp(coordinate, -kFarthest, kFarthest)));
}

}  // namespace

std::shared_ptr<UnitData> tower_game_data::CopyTo(const tower_game_data& data) {
    auto unit = std::make_shared<UnitData>(data.unitID);
    unit->campID = data.campID;
    unit->level = data.level;
    unit->cell = {CellOf(data.cell.x), CellOf(data.cell.y), CellOf(data.cell.z)};
    unit->rotation = data.rotation;
    unit->localPos = data.localPos;
    unit->scale = data.scale;
    unit->info = data.info;
    return unit;
}

std::shared_ptr<LevelData> tower_game_data::CopyTo(std::span<const tower_game_data> layout) {
    auto copy = std::make_shared<LevelData>();
    // Keeps the layout's order, and an empty layout gives a level without units.
    for (const tower_game_data& data : layout) copy->units.push_back(CopyTo(data));
    return copy;
}

tower_game_data tower_game_data::CopyForm(const UnitData& unit) {
    // Unlike CopyTo, this direction keeps `ID`.
    return {.ID = unit.ID,
            .unitID = unit.unitID,
            .campID = unit.campID,
            .level = unit.level,
            .cell = Vec3(unit.cell),
            .rotation = unit.rotation,
            .localPos = unit.localPos,
            .scale = unit.scale,
            .info = unit.info};
}

std::string tower_game_data::ToString() const {
    const auto text = [](float coordinate) { return NumberText::WriteFixed(coordinate, 2); };
    return fmt::format("ID:{}, cell:({}, {}, {}), level:{}", unitID, text(cell.x), text(cell.y), text(cell.z),
                       level);
}
