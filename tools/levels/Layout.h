#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Scripts/SmallGame/Fix/LevelData.h"
#include "Scripts/SmallGame/Fix/UnitData.h"
#include "platform/core/Math.h"

namespace levels {

using Cell = platform::Vec2Int;
using Unit = SmallGame::UnitData;

constexpr int kNeutral = 0;
constexpr int kPlayer = 1;
constexpr int kFirstOpponent = 2;

// The field is 9 by 15 cells. A layout counts them from the middle one, so that mirroring is a change of
// sign.
constexpr int kHalfWidth = 4;
constexpr int kHalfDepth = 7;

// The units of one level, as a value.
struct Layout {
    std::vector<Unit> Towers;
    std::vector<Unit> Rocks;
    std::vector<Unit> Villagers;

    // The row of the shipped table.
    static Layout Shipped(int level);

    void AddTower(Cell cell, int kind, int camp, int level);
    void AddRock(Cell cell);
    void AddVillager(Cell cell, int kind, int bubble);

    std::vector<Unit> Units() const;
    std::shared_ptr<SmallGame::LevelData> ToLevelData() const;
    int TowersOf(int camp) const;
    int Opponents() const;
};

Cell CellOf(const Unit& unit);
int SquaredDistance(Cell a, Cell b);

// The text of the level table, with a row for each layout from level 0 on.
std::string WriteLevelTable(std::span<const Layout> layouts);

}  // namespace levels
