#pragma once

#include <string>

#include "Scripts/SmallGame/Battle/Entity/GameContex.h"
#include "platform/core/Math.h"

// How a soldier is made and sent on its way.

namespace SmallGame::SoldierUtils {

// A soldier without a road. Throws std::out_of_range, before anything is made, for a kind the table lacks.
GameEntity& CreateSoldier(GameContex& contex, int soldierType, int flagType);

// Starts a leg from `pos` at tower sp to `target` at tower dp.
GameEntity& SetSoldierRoad(GameEntity& e, platform::Vec3 pos, platform::Vec3 target, const std::string& sp,
                           const std::string& dp);

// The same, between the centres of two towers.
GameEntity& SetSoldierRoad(GameEntity& e, const GameEntity& from, const GameEntity& to);

}  // namespace SmallGame::SoldierUtils
