#pragma once

#include <span>
#include <string>

#include "Scripts/SmallGame/Battle/Entity/GameContex.h"
#include "Scripts/SmallGame/Battle/Tools/LayerIntent.h"
#include "platform/core/Math.h"

namespace cfg {
struct tower_game_towerProperty;
}

// The rules by which a tower lives. Without roads it grows, with roads it makes soldiers instead, and while
// frozen it does neither.

namespace SmallGame::TowerUtils {

// Throws std::out_of_range, before anything is made, for a kind that the soldier table lacks.
GameEntity& CreateTower(GameContex& contex, const std::string& uid, platform::Vec3 pos, int level,
                        int soldierType, int flagType);

// The experience a tick of a tower at that level and in that camp.
float GetAddExpByLevel(GameContex& contex, const GameEntity& e, int lv, int flagType);

// Experience is not added tick by tick: a tower keeps its value at the last fold, and the growth since then
// is computed on demand. Asking a frozen tower drops that growth.
float GetCurExp(GameContex& contex, GameEntity& e);

// Folds the growth into the stored value. Due before anything that starts or stops the growth.
void DoExpCalc(GameContex& contex, GameEntity& e);
void AddExp(GameEntity& e, float exp);

// Turns experience into levels, up or down, and a loss below the first level into a capture.
void DoLevelUpCheck(GameContex& contex, GameEntity& e);

// Applies a level's experience limits, road limit and production rate. Roads beyond the limit stay.
void SetLevelData(GameContex& contex, GameEntity& e, int level);
int ClampLevel(int level);
bool IsTopLevel(GameContex& contex, const GameEntity& e);

// The tower table's row of a level, or null.
const cfg::tower_game_towerProperty* GetLevelRow(int level);
// The row's production factor with one, two or three roads; 0 for any other number.
float GetLineFactor(const cfg::tower_game_towerProperty& row, int roadCount);

// Soldiers a second at the line factor `time`.
float CreateSoldierFormula(const GameEntity& e, float time);
void DoCalcCreateSoldierTick(GameContex& contex, GameEntity& e);

// The capture: the tower starts afresh in another camp, without roads or magic. Roads into it stay.
GameEntity& ResetTowerData(GameContex& contex, GameEntity& e, int level, int flagType);
void RemoveAllBuff(GameContex& contex, GameEntity& e);

// The freeze: the roads out of the tower and into it go.
void RemoveRoads(GameContex& contex, GameEntity& e);

int GetRoadCount(const GameEntity& e);
bool HasRoad(const GameEntity& e, const std::string& toP);
// The target whose turn it is, which passes the turn on; empty without roads.
std::string GetNextRoad(const GameEntity& e);

// What the tower would yield with roads to `objs`, or by growing when there are none.
float GetOutExp(GameContex& contex, const GameEntity* entity, std::span<const std::string> objs);

LayerIntent& GetIntent();
inline bool IsMySelf(int flagType) {
    return flagType == kPlayerCamp;
}

}  // namespace SmallGame::TowerUtils
