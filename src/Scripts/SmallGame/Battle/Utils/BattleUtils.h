#pragma once

#include "Scripts/SmallGame/Battle/Entity/GameEntity.h"

// How hard a blow is.

namespace SmallGame::BattleUtils {

// The factor of e's kind against another kind.
float GetAttackDp(const GameEntity& e, int otherType);

// The health that e takes from a soldier of another kind.
float GetAttack(const GameEntity& e, int otherType);

// The experience that a soldier takes from an enemy tower.
float GetAttackToTower(const GameEntity& tower, const GameEntity& soldier);

}  // namespace SmallGame::BattleUtils
