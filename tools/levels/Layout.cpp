/*
 * Converts levels between the game's stored units and an editable value, and writes them out as
 * level data or table text. Callers give cells counted from the middle; `Add` shifts them to
 * stored coordinates and `CellOf` shifts them back. `Units` joins the three lists in one fixed
 * order, on which both outputs are built.
 */
#include "levels/Layout.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "Scripts/SmallGame/Display/Manager.h"
#include "Scripts/SmallGame/Fix/tower_game_data.h"
#include "engine/serialize/StringSerialize.h"
#include "platform/core/Random.h"

namespace levels {

using SmallGame::Manager;
using SmallGame::UnitID;

namespace {

// The stored cell of a layout's origin: corner (-4, -7) is stored as (-1, -1), and (4, 7) as (7,
// 13).
constexpr Cell kMiddle{3, 6};

// The reference points into the vector, so it holds only until the next unit is added to the same
// list.
Unit& Add(std::vector<Unit>& units, Cell cell, int kind) {
    Unit& unit = units.emplace_back(kind);
    unit.cell = {cell + kMiddle, 0};
    return unit;
}

std::string LayoutText(const Layout& layout) {
    platform::Array<tower_game_data> stored;
    for (const Unit& unit : layout.Units()) stored.push_back(tower_game_data::CopyForm(unit));
    return Kesmer::StringSerialize::Serialize(stored);
}

}  // namespace

Layout Layout::Shipped(int level) {
    Layout layout;
    const auto data = Manager::LoadLevelData(level);
    for (const auto& unit : data->units) {
        // Whatever is neither obstacle nor decoration counts as a tower. Units are copied, so
        // changing the layout leaves the loaded data alone.
        if (Manager::IsObstacle(unit->unitID)) {
            layout.Rocks.push_back(*unit);
        } else {
            (Manager::IsDecoration(unit->unitID) ? layout.Villagers : layout.Towers).push_back(*unit);
        }
    }
    return layout;
}

void Layout::AddTower(Cell cell, int kind, int camp, int level) {
    Unit& tower = Add(Towers, cell, kind);
    tower.campID = camp;
    tower.level = level;
}

// Quarter turns and uneven heights make a row of rocks a ridge, and leave the ground it blocks as it is.
void Layout::AddRock(Cell cell) {
    Unit& rock = Add(Rocks, cell, UnitID::Wall0);
    // Seeded by the stored cell alone, so a rock looks the same in every run. The origin, stored
    // as (3, 6), gives 3 + 16 * 6 = 99.
    platform::Random random(static_cast<std::uint64_t>(rock.cell.x + 16 * rock.cell.y));
    rock.rotation.y = 90.0f * static_cast<float>(random.Range(0, 4));
    rock.scale.y = static_cast<float>(random.Range(7, 12)) / 8;
}

void Layout::AddVillager(Cell cell, int kind, int bubble) {
    Add(Villagers, cell, kind).info = bubble;
}

std::vector<Unit> Layout::Units() const {
    // Towers must stay in front: `CheckSpacing` tells them from the rest by their index.
    std::vector<Unit> units = Towers;
    units.insert(units.end(), Rocks.begin(), Rocks.end());
    units.insert(units.end(), Villagers.begin(), Villagers.end());
    return units;
}

std::shared_ptr<SmallGame::LevelData> Layout::ToLevelData() const {
    auto data = std::make_shared<SmallGame::LevelData>();
    // Each unit gets its own copy, so whatever the game does to the level cannot reach back into
    // the layout.
    for (const Unit& unit : Units()) data->units.push_back(std::make_shared<Unit>(unit));
    return data;
}

int Layout::TowersOf(int camp) const {
    return static_cast<int>(std::ranges::count(Towers, camp, &Unit::campID));
}

int Layout::Opponents() const {
    std::set<int> camps;
    for (const Unit& tower : Towers) {
        // Neutral and player camps lie below `kFirstOpponent`. Towers of camps 0, 1, 2, 2 and 3
        // make two opponents.
        if (tower.campID >= kFirstOpponent) camps.insert(tower.campID);
    }
    return static_cast<int>(camps.size());
}

Cell CellOf(const Unit& unit) {
    return Cell(unit.cell) - kMiddle;
}

int SquaredDistance(Cell a, Cell b) {
    const Cell step = a - b;
    return step.x * step.x + step.y * step.y;
}

std::string WriteLevelTable(std::span<const Layout> layouts) {
    std::vector<std::string> rows;
    for (const Layout& layout : layouts) {
        // The id is the number of rows so far. `towerNum` leaves out rocks and villagers, though
        // `datas` holds them.
        rows.push_back(fmt::format(R"(  {{"id": {}, "datas": "{}", "towerNum": {}, "selfNum": {}}})",
                                   rows.size(), LayoutText(layout), layout.Towers.size(),
                                   layout.TowersOf(kPlayer)));
    }
    return fmt::format("[\n{}\n]\n", fmt::join(rows, ",\n"));
}

}  // namespace levels
