/*
 * Looks each tick for unfrozen, linked towers whose soldier is due, stores their next due tick and
 * sends a soldier of the tower's camp down the road that GetNextRoad picks.
 */
#include "Scripts/SmallGame/Battle/System/Tower/CreateSoldierSystem.h"

#include "Scripts/SmallGame/Battle/Entity/ContexExtension.h"
#include "Scripts/SmallGame/Battle/Utils/SoldierUtils.h"
#include "Scripts/SmallGame/Battle/Utils/TowerUtils.h"

namespace SmallGame {

CreateSoldierSystem::CreateSoldierSystem(const std::shared_ptr<IContexHelp>& help)
    : BaseUpdateSystem(help),
      m_group(help->Game().GetGroup(GameMatcher::AllOf({GameMatcher::CreateSoldier, GameMatcher::UID,
                                                        GameMatcher::LinkRoads, GameMatcher::FlagType})
                                        .NoneOf({GameMatcher::Frozen}))) {}

void CreateSoldierSystem::Update() {
    GameContex& contex = m_help->Game();
    const int now = contex.Time()->Tick;
    for (GameEntity* tower : m_group) {
        if (now < tower->CreateSoldierCom()->Tick) continue;
        const GameInfo& info = contex.GetInfo(*tower);
        // Stored before the target is looked up, so a tower whose target is not found waits a full
        // interval before it tries again. The interval counts from now and not from the old due
        // tick: with an interval of 30, a tower due at 100 but served at 250 makes one soldier and
        // is next due at 280, with no catching up.
        tower->SetCreateSoldier(now + info.CreateSoldierTick);

        const GameEntity* target = ContexExtension::GetCurUIDEntity(contex, TowerUtils::GetNextRoad(*tower));
        if (!target) continue;
        GameEntity& soldier =
            SoldierUtils::CreateSoldier(contex, info.SoldierType, tower->FlagCom()->FlagType);
        contex.GetInfo(soldier).Unit = info.Unit;
        SoldierUtils::SetSoldierRoad(soldier, *tower, *target);
    }
}

}  // namespace SmallGame
