/*
 * Turns road requests into queued orders on the intent of the server's battle, and creates and
 * tests entities. SetLink and SetBreak fill the input queue, SendRenderLink and SendRenderBreak
 * the output queue; none of the four edits a road list itself.
 */
#include "Scripts/SmallGame/Battle/Utils/GameUtils.h"

#include "Scripts/SmallGame/Battle/Entity/Contexs.h"
#include "Scripts/SmallGame/Battle/IntentUnit/InputOrder.h"
#include "Scripts/SmallGame/Battle/IntentUnit/IntentExtension.h"
#include "Scripts/SmallGame/Battle/IntentUnit/OutputOrder.h"

namespace SmallGame::GameUtils {

void SetLink(int flag, const std::string& p1, const std::string& p2) {
    IntentExtension::Order(Contexs::Server().Intent()).EnqueueOrder({InputOrder::TowerLink, p1, p2, flag});
}

void SetBreak(int flag, const std::string& p1, const std::string& p2) {
    IntentExtension::Order(Contexs::Server().Intent()).EnqueueOrder({InputOrder::TowerBreak, p1, p2, flag});
}

void SendRenderLink(const std::string& p1, const std::string& p2) {
    IntentExtension::OutOrder(Contexs::Server().Intent()).EnqueueOrder({OutputOrder::TowerLink, p1, p2});
}

void SendRenderBreak(const std::string& p1, const std::string& p2) {
    IntentExtension::OutOrder(Contexs::Server().Intent()).EnqueueOrder({OutputOrder::TowerBreak, p1, p2});
}

std::string GetLineUID(const std::string& sp, const std::string& dp) {
    // The greater id goes first, so "a", "b" and "b", "a" both give "b-a".
    return sp <= dp ? dp + "-" + sp : sp + "-" + dp;
}

GameEntity& CreateLine(GameContex& contex, const std::string& sp, const std::string& dp) {
    GameEntity& line = contex.CreateEntity();
    line.SetUID(GetLineUID(sp, dp));
    // The end points keep the direction, which the id does not tell.
    line.SetLinePoint(sp, dp);
    line.SetGameType(SmallGameType::Line);
    return line;
}

bool IsTower(const GameEntity& entity) {
    return entity.GameTypeCom() && entity.GameTypeCom()->GameType == SmallGameType::Tower;
}

bool IsSameFlag(const GameEntity& g1, const GameEntity& g2) {
    // An entity without a camp matches nothing, not even another one without a camp.
    return g1.FlagCom() && g2.FlagCom() && g1.FlagCom()->FlagType == g2.FlagCom()->FlagType;
}

bool IsCanLink(const GameEntity& entity, const GameEntity& target) {
    // Without a road list the answer is false before the list is read. Only the source is asked
    // for room; the target's own roads do not matter.
    return entity.LinkRoadsCom() && !entity.IsFrozen() && !target.IsFrozen() &&
           entity.LinkRoadsCom()->IsCanLink();
}

}  // namespace SmallGame::GameUtils
