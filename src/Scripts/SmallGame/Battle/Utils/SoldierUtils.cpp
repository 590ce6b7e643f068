/*
 * Makes soldiers and sends them from tower to tower. CreateSoldier copies the values of the kind
 * from the table into the entity's GameInfo; SetSoldierRoad then sets position, direction, move
 * target and road together, so calling it again starts the next leg.
 */
#include "Scripts/SmallGame/Battle/Utils/SoldierUtils.h"

#include <fmt/core.h>

#include "Scripts/Config/Config.h"
#include "Scripts/SmallGame/Battle/Entity/EntityExtension.h"
#include "Scripts/SmallGame/Battle/Utils/GameUtils.h"

namespace SmallGame::SoldierUtils {

using platform::Vec3;

GameEntity& CreateSoldier(GameContex& contex, int soldierType, int flagType) {
    const cfg::tower_game_soldierProperty& kind = Config::Table().TowerGameSoldierAsset().Get(soldierType);
    GameEntity& e = contex.CreateEntity();
    e.SetSoldierType(soldierType);
    e.SetFlag(flagType);
    e.SetGameType(SmallGameType::Soldier);
    // The id is built from the entity's own CreateID, so it can be set only once the entity
    // exists.
    e.SetUID(fmt::format("Soldier_{}", e.CreateID()));

    GameInfo& info = contex.GetInfo(e);
    info.Attack = kind.SoldierPower;
    info.AttackToTower = kind.SoldierSiegePower;
    info.GoTowerPower = kind.SoldierReplenishPower;
    info.MoveSpeed = kind.SoldierSpeed;
    info.MaxHeal = static_cast<float>(kind.SoldierBlood);
    e.SetHeal(info.MaxHeal);
    return e;
}

GameEntity& SetSoldierRoad(GameEntity& e, Vec3 pos, Vec3 target, const std::string& sp,
                           const std::string& dp) {
    e.SetPos(pos);
    e.SetDir(platform::Normalized(target - pos));
    e.SetMoveTarget(pos, target, false);
    // The road id is the same for both directions; the line point set next tells which way the
    // soldier walks.
    e.SetRoadID(GameUtils::GetLineUID(sp, dp));
    e.SetLinePoint(sp, dp);
    // Counts the legs: the first call finds no component and sets 1, later ones add 1.
    e.SetMoveCount(e.MoveCountCom() ? e.MoveCountCom()->MoveCount + 1 : 1);
    return e;
}

GameEntity& SetSoldierRoad(GameEntity& e, const GameEntity& from, const GameEntity& to) {
    return SetSoldierRoad(e, EntityExtension::GetInfo(from).SpPos, EntityExtension::GetInfo(to).SpPos,
                          from.UIDCom()->UID, to.UIDCom()->UID);
}

}  // namespace SmallGame::SoldierUtils
