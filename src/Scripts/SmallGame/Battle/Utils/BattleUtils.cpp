/*
 * Works out blows as products: GetAttack scales the attacker's Attack by the factor that
 * GetAttackDp picks from the row of its SoldierType, and GetAttackToTower scales a soldier's
 * AttackToTower by the tower's defence.
 */
#include "Scripts/SmallGame/Battle/Utils/BattleUtils.h"

#include "Scripts/Config/Config.h"
#include "Scripts/SmallGame/Battle/Entity/EntityExtension.h"

namespace SmallGame::BattleUtils {

using EntityExtension::GetInfo;

float GetAttackDp(const GameEntity& e, int otherType) {
    const auto& row = Config::Table().TowerGameAtkAsset().Get(static_cast<float>(e.StCom()->SoldierType));
    switch (otherType) {
        case 1:
            return row.SoldierAtk1;
        case 2:
            return row.SoldierAtk2;
        case 3:
            return row.SoldierAtk3;
        case 4:
            return row.SoldierAtk4;
        case 5:
            return row.SoldierAtk5;
        default:
            return row.SoldierAtk6;
    }
}

float GetAttack(const GameEntity& e, int otherType) {
    return GetAttackDp(e, otherType) * static_cast<float>(GetInfo(e).Attack);
}

float GetAttackToTower(const GameEntity& tower, const GameEntity& soldier) {
    const GameInfo& info = GetInfo(tower);
    // TowerDefensePower multiplies the blow, so a lower value protects better: 1 with a
    // BuffDefenseVal of 0.25 turns an AttackToTower of 8 into 6.
    return (info.TowerDefensePower - info.Buff.BuffDefenseVal) *
           static_cast<float>(GetInfo(soldier).AttackToTower);
}

}  // namespace SmallGame::BattleUtils
