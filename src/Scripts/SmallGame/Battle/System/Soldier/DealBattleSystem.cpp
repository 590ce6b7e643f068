/*
 * Settles each duel request by looking up both soldiers by UID and letting each strike the other.
 * If either is gone no blow falls, but the request is still marked for removal.
 */
#include "Scripts/SmallGame/Battle/System/Soldier/DealBattleSystem.h"

#include "Scripts/SmallGame/Battle/Entity/ContexExtension.h"
#include "Scripts/SmallGame/Battle/Utils/BattleUtils.h"

namespace SmallGame {

namespace {

void Strike(const GameEntity& attacker, GameEntity& defender) {
    const float health =
        defender.HealCom()->CurHeal - BattleUtils::GetAttack(attacker, defender.StCom()->SoldierType);
    defender.SetHeal(health);
    // The fallen keep their in-attack flag, which is what makes DestorySystem play the death
    // animation; a survivor drops it and can be paired again. From 5 health, a blow of 5 leaves 0
    // and kills, while a blow of 4 leaves 1.
    if (health <= 0) {
        defender.SetIsDestory(true);
    } else {
        defender.SetIsInAttack(false);
    }
}

}  // namespace

void DealBattleSystem::Execute(std::span<GameEntity* const> entitys) {
    for (GameEntity* request : entitys) {
        GameEntity* first = ContexExtension::GetCurUIDEntity(m_help->Game(), request->BattleSetCom()->ps1);
        GameEntity* second = ContexExtension::GetCurUIDEntity(m_help->Game(), request->BattleSetCom()->ps2);
        if (first && second) {
            Strike(*first, *second);
            Strike(*second, *first);
        }
        request->SetIsDestory(true);
    }
}

}  // namespace SmallGame
