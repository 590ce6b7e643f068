/*
 * Settles the soldiers whose leg has been flagged as ended, at the tower their line point names.
 * One that may march on is replaced by a new soldier on the tower's next road. The others are
 * spent on the tower, as experience for their own camp or as a hit or capture against another, and
 * marked for removal.
 */
#include "Scripts/SmallGame/Battle/System/Soldier/DealMoveEndSystem.h"

#include <string>

#include "Scripts/SmallGame/Battle/Entity/ContexExtension.h"
#include "Scripts/SmallGame/Battle/Utils/BattleUtils.h"
#include "Scripts/SmallGame/Battle/Utils/GameUtils.h"
#include "Scripts/SmallGame/Battle/Utils/SoldierUtils.h"
#include "Scripts/SmallGame/Battle/Utils/TowerUtils.h"
#include "platform/core/Log.h"

namespace SmallGame {

namespace {

// A soldier with a move count of 2 may still be sent on; at 3 it is spent on the tower like other
// arrivals.
constexpr int kMostLegs = 3;

bool CanForward(GameContex& contex, const GameEntity& soldier, const GameEntity& tower) {
    return GameUtils::IsSameFlag(soldier, tower) && soldier.MoveCountCom()->MoveCount < kMostLegs &&
           TowerUtils::GetRoadCount(tower) > 0 && TowerUtils::IsTopLevel(contex, tower);
}

}  // namespace

DealMoveEndSystem::DealMoveEndSystem(const std::shared_ptr<IContexHelp>& help)
    : BaseUpdateSystem(help),
      m_group(help->Game().GetGroup(
          GameMatcher::AllOf({GameMatcher::Pos, GameMatcher::MoveTarget, GameMatcher::Dir,
                              GameMatcher::MoveCount, GameMatcher::LinePoint, GameMatcher::FlagType}))) {}

void DealMoveEndSystem::Update() {
    GameContex& contex = m_help->Game();
    for (GameEntity* soldier : m_group.GetEntitys()) {
        if (!soldier->MoveTargetCom()->IsEnd) continue;
        GameEntity* tower = ContexExtension::GetCurUIDEntity(contex, soldier->LinePointCom()->Dp);
        if (tower && CanForward(contex, *soldier, *tower)) {
            Forward(*soldier, *tower);
            continue;
        }
        // A frozen tower gains nothing from its own camp and takes no hits, yet the soldier is
        // used up all the same. The same goes for one whose tower no longer exists.
        if (tower && tower->LevelCom() && tower->ExpCom() && !tower->IsFrozen()) {
            if (GameUtils::IsSameFlag(*soldier, *tower)) {
                Reinforce(*soldier, *tower);
            } else {
                Besiege(*soldier, *tower);
            }
        }
        soldier->SetIsDestory(true);
    }
}

void DealMoveEndSystem::Forward(GameEntity& soldier, const GameEntity& tower) {
    GameContex& contex = m_help->Game();
    const std::string dp = TowerUtils::GetNextRoad(tower);
    const GameEntity* target = ContexExtension::GetCurUIDEntity(contex, dp);
    if (!target) {
        // The soldier waits, and is offered the tower's next road in the next tick.
        platform::Log::Error(dp + "等于空");
        return;
    }
    // Marked only now that the target is known, because the early return above has to leave the
    // soldier alive for another try.
    soldier.SetIsDestory(true);
    GameEntity& relay =
        SoldierUtils::CreateSoldier(contex, soldier.StCom()->SoldierType, soldier.FlagCom()->FlagType);
    contex.GetInfo(relay).Unit = contex.GetInfo(soldier).Unit;
    // The relay is a new entity, so it takes over the count; the limit in CanForward then holds
    // for the whole chain of relays and not for each one separately.
    relay.SetMoveCount(soldier.MoveCountCom()->MoveCount);
    SoldierUtils::SetSoldierRoad(relay, tower, *target);
}

// The level check follows at once and does not wait for LevelUpSystem, so the next soldier to
// arrive in this tick meets the tower with its level already settled.
void DealMoveEndSystem::Reinforce(const GameEntity& soldier, GameEntity& tower) {
    GameContex& contex = m_help->Game();
    TowerUtils::AddExp(tower, static_cast<float>(contex.GetInfo(soldier).GoTowerPower));
    TowerUtils::DoLevelUpCheck(contex, tower);
}

// The levels that a hit costs are settled by the level system in the next tick.
void DealMoveEndSystem::Besiege(const GameEntity& soldier, GameEntity& tower) {
    GameContex& contex = m_help->Game();
    const int camp = soldier.FlagCom()->FlagType;
    TowerUtils::DoExpCalc(contex, tower);
    // At level 1 a single hit captures the tower, whatever its experience and the strength of the
    // hit. Above that the hit only costs experience: at level 2, a hit of 4 on 10 experience
    // leaves 6.
    if (tower.LevelCom()->Level <= 1) {
        TowerUtils::ResetTowerData(contex, tower, 1, camp);
        return;
    }
    tower.SetExp(tower.ExpCom()->Exp - BattleUtils::GetAttackToTower(tower, soldier));
    // Holds just the latest striker, so a hit from another camp overwrites it.
    contex.GetInfo(tower).LastAttackFlag = camp;
}

}  // namespace SmallGame
