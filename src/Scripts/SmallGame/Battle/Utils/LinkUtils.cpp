#include "Scripts/SmallGame/Battle/Utils/LinkUtils.h"

#include <vector>

#include "Scripts/SmallGame/Battle/Entity/ContexExtension.h"
#include "Scripts/SmallGame/Battle/IntentUnit/IntentExtension.h"
#include "Scripts/SmallGame/Battle/Utils/GameUtils.h"
#include "Scripts/SmallGame/Battle/Utils/TowerUtils.h"
#include "platform/core/Log.h"

namespace SmallGame::LinkUtils {

namespace {

using ContexExtension::GetCurUIDEntity;

constexpr int kImmediateSoldierTicks = 5;

void AddRoad(GameContex& contex, GameEntity& tower, GameEntity& target) {
    const std::string& p = tower.UIDCom()->UID;
    const std::string& toP = target.UIDCom()->UID;
    tower.LinkRoadsCom()->CurRoads->push_back(toP);
    // Two towers of one camp do not feed each other: the older road goes in the next tick.
    if (GameUtils::IsSameFlag(tower, target) && TowerUtils::HasRoad(target, p)) {
        GameUtils::SetBreak(target.FlagCom()->FlagType, toP, p);
    }
    contex.GetInfo(target).InLink.insert(p);
    GameUtils::SendRenderLink(p, toP);
}

// The list is edited in place; putting it on again lets groups and collectors see that.
void AnnounceRoads(GameEntity& tower) {
    tower.SetLinkRoads(tower.LinkRoadsCom()->CurRoads, tower.LinkRoadsCom()->MaxCount);
}

}  // namespace

bool IsContain(GameContex& contex, const std::string& p1, int flag) {
    if (flag == kAnyCamp) return true;
    const GameEntity* tower = GetCurUIDEntity(contex, p1);
    return tower && tower->FlagCom() && tower->FlagCom()->FlagType == flag;
}

void UseLink(IContexHelp& help, const std::string& p, const std::string& toP) {
    GameContex& contex = help.Game();
    GameEntity* tower = GetCurUIDEntity(contex, p);
    GameEntity* target = GetCurUIDEntity(contex, toP);
    if (!tower || !target || !tower->FlagCom() || tower->FlagCom()->FlagType == kNeutralCamp) return;
    // A uid may name a soldier too: a road to one would send soldiers to what they can neither take nor join.
    if (!GameUtils::IsTower(*target) || !GameUtils::IsCanLink(*tower, *target)) return;

    platform::Log::Info(p + "=>" + toP);
    TowerUtils::DoExpCalc(contex, *tower);
    if (!TowerUtils::HasRoad(*tower, toP)) AddRoad(contex, *tower, *target);
    AnnounceRoads(*tower);

    const int now = contex.Time()->Tick;
    if (!tower->CreateSoldierCom()) tower->SetCreateSoldier(now + contex.GetInfo(*tower).CreateSoldierTick);
    TowerUtils::DoCalcCreateSoldierTick(contex, *tower);
    if (IntentExtension::LevelData(help.Intent()).GetIsImme())
        tower->SetCreateSoldier(now + kImmediateSoldierTicks);
}

void UseBreak(GameContex& contex, const std::string& p, const std::string& toP) {
    GameEntity* tower = GetCurUIDEntity(contex, p);
    // Only a tower holds a road list: a break from anything else, a soldier say, has none to edit.
    if (!tower || !tower->LinkRoadsCom()) return;

    TowerUtils::DoExpCalc(contex, *tower);
    std::erase(*tower->LinkRoadsCom()->CurRoads, toP);
    if (const GameEntity* target = GetCurUIDEntity(contex, toP)) {
        contex.GetInfo(*target).InLink.erase(p);
        GameUtils::SendRenderBreak(p, toP);
    }
    AnnounceRoads(*tower);

    if (TowerUtils::GetRoadCount(*tower) == 0) tower->RemoveComponent(ComponentType::CreateSoldier);
    TowerUtils::DoCalcCreateSoldierTick(contex, *tower);
}

}  // namespace SmallGame::LinkUtils
