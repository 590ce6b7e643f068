/*
 * Runs a tower's life: its experience, level, roads and the pace at which it makes soldiers.
 * Experience is stored as an amount, a rate per tick and a start tick, from which GetCurExp works
 * out the present value; DoExpCalc writes that value back. DoLevelUpCheck turns it into level
 * changes, and these go through SetLevelData, which refreshes the limits, the road allowance and
 * the soldier interval. Roads between towers are broken by queued orders, not on the spot.
 */
#include "Scripts/SmallGame/Battle/Utils/TowerUtils.h"

#include <algorithm>
#include <cstddef>
#include <memory>

#include <fmt/core.h>

#include "Scripts/Config/Config.h"
#include "Scripts/SmallGame/Battle/Entity/ContexExtension.h"
#include "Scripts/SmallGame/Battle/Entity/Contexs.h"
#include "Scripts/SmallGame/Battle/Entity/EntityExtension.h"
#include "Scripts/SmallGame/Battle/IntentUnit/IntentExtension.h"
#include "Scripts/SmallGame/Battle/Tools/TruncateToInt.h"
#include "Scripts/SmallGame/Battle/Utils/BattleUtils.h"
#include "Scripts/SmallGame/Battle/Utils/GameUtils.h"
#include "platform/core/Log.h"

namespace SmallGame::TowerUtils {

namespace {

using platform::Log;

// The limit of a level for which the table gives no usable one.
constexpr float kUnreachableExp = 99999;

int TableMaxLevel() {
    return Config::Table().TowerGameTowerAsset().MaxLevel;
}

// 150 gives 1.5; a percentage of 0 or less leaves the value unscaled.
float FactorOfPercent(int percent) {
    return percent > 0 ? static_cast<float>(percent) / 100 : 1;
}

// Restarts growth at the present tick with the rate for the current level and camp, so both must
// be set before. Growth since the old start tick is dropped unless the caller has put it into Exp.
void RestartGrowth(GameContex& contex, GameEntity& e) {
    e.SetCreateExp(contex.Time()->Tick,
                   GetAddExpByLevel(contex, e, e.LevelCom()->Level, e.FlagCom()->FlagType));
}

// The exp passed in already holds the growth up to now, so the start tick must move along with it
// or that growth would count twice.
void ChangeLevel(GameContex& contex, GameEntity& e, int level, float exp) {
    e.SetLevel(level);
    e.SetExp(exp);
    RestartGrowth(contex, e);
    SetLevelData(contex, e, level);
}

// ChangeLevel refreshes info through SetLevelData, so each turn compares with the limit of the new
// level. With limits of 10 and 20 and a top level of 4, 35 experience at level 1 becomes 25 at
// level 2 and then 5 at level 3.
void RaiseLevels(GameContex& contex, GameEntity& e, float exp) {
    const GameInfo& info = contex.GetInfo(e);
    while (exp >= info.MaxExp) {
        const int level = e.LevelCom()->Level;
        // The step onto the top level drops any surplus. A tower already there that fills its
        // limit starts again from 0.
        if (level >= info.MaxLevel - 1) {
            ChangeLevel(contex, e, info.MaxLevel, 0);
            return;
        }
        exp -= info.MaxExp;
        ChangeLevel(contex, e, level + 1, exp);
    }
}

void DropLevels(GameContex& contex, GameEntity& e, float exp) {
    const GameInfo& info = contex.GetInfo(e);
    while (exp < 0 && e.LevelCom()->Level > 1) {
        // PreMaxExp is the limit of the level below, from which the deficit is taken: -3 with a
        // PreMaxExp of 10 leaves 7, one level lower.
        exp += info.PreMaxExp;
        ChangeLevel(contex, e, e.LevelCom()->Level - 1, exp);
    }
    // A deficit left at level 1 hands the tower to the camp that attacked last; with no such camp
    // above neutral it keeps its own.
    if (exp < 0 && info.LastAttackFlag > kNeutralCamp) ResetTowerData(contex, e, 1, info.LastAttackFlag);
}

float GetExpLimit(int level) {
    const cfg::tower_game_towerProperty* row = GetLevelRow(level);
    if (!row) {
        Log::Error(fmt::format("缺少{}", level));
        return kUnreachableExp;
    }
    // A tower would reach such a top level again in every tick.
    if (row->TowerExp <= 0 && level == TableMaxLevel()) {
        Log::Error(fmt::format("最高等级{}的经验必须大于0", level));
        return kUnreachableExp;
    }
    return static_cast<float>(row->TowerExp);
}

// The link system does the rest later in the tick: it updates the other ends and tells the display.
void OrderOwnRoadsBroken(const GameEntity& e) {
    // SetBreak only queues an order, so the list does not change during the walk. The tower must
    // have a road list here.
    for (const std::string& target : *e.LinkRoadsCom()->CurRoads)
        GameUtils::SetBreak(kAnyCamp, e.UIDCom()->UID, target);
}

void StartWithoutRoads(GameContex& contex, GameEntity& e) {
    RestartGrowth(contex, e);
    // Taking the component off makes SetLevelData below put on a new, empty list instead of
    // carrying the old one over.
    e.RemoveComponent(ComponentType::LinkRoads);
    e.RemoveComponent(ComponentType::CreateSoldier);
    SetLevelData(contex, e, e.LevelCom()->Level);
}

}  // namespace

GameEntity& CreateTower(GameContex& contex, const std::string& uid, platform::Vec3 pos, int level,
                        int soldierType, int flagType) {
    const cfg::tower_game_soldierProperty& kind = Config::Table().TowerGameSoldierAsset().Get(soldierType);
    GameEntity& e = contex.CreateEntity();
    e.SetUID(uid);
    e.SetPos(pos);
    e.SetLevel(level);
    e.SetExp(0);
    e.SetFlag(flagType);
    // Reads the level and the camp, so it has to follow SetLevel and SetFlag.
    RestartGrowth(contex, e);
    e.SetSoldierType(soldierType);
    e.SetGameType(SmallGameType::Tower);

    GameInfo& info = contex.GetInfo(e);
    info.SpPos = pos;
    info.MaxLevel = TableMaxLevel();
    info.SoldierType = soldierType;
    info.TowerDefensePower = FactorOfPercent(kind.SoldierDefencePower);
    info.TowerCreatePower = FactorOfPercent(kind.SoldierCreatePower);
    // Also computes the soldier interval, which depends on the camp and TowerCreatePower, so these
    // are filled in first.
    SetLevelData(contex, e, level);
    return e;
}

// The experience gained per tick: a table speed of 3, an enemy factor of 0.5 and a Frame of 30
// give 0.05. A neutral tower, or a level without a row, gains nothing.
float GetAddExpByLevel(GameContex& contex, const GameEntity& e, int lv, int flagType) {
    if (flagType == kNeutralCamp) return 0;
    const cfg::tower_game_towerProperty* row = GetLevelRow(lv);
    const BuffIntent& buffs = IntentExtension::Buff(GetIntent());
    float speed = row ? row->TowerLevelupSpeed : 0;
    if (!IsMySelf(flagType)) {
        speed *= buffs.GetEnemyBuff();
    } else if (const float factor = buffs.GetMyUpBuff() + contex.GetInfo(e).Buff.BuffUpSpeed; factor > 0) {
        // Reached only for a positive sum of buffs; at 0 or below the speed stays unscaled.
        speed *= factor;
    }
    return speed / static_cast<float>(contex.Time()->Frame);
}

// Adds the growth since the start tick: 4 with a rate of 0.05 is 5 after 20 ticks. A tower with
// roads does not grow.
float GetCurExp(GameContex& contex, GameEntity& e) {
    if (!e.CreateExpCom()) return e.ExpCom()->Exp;
    const int now = contex.Time()->Tick;
    // Moves the start tick up to now, so time spent frozen adds nothing and is not made up for
    // after the thaw.
    if (e.IsFrozen()) e.SetCreateExp(now, e.CreateExpCom()->AddExp);
    const float rate = GetRoadCount(e) == 0 ? e.CreateExpCom()->AddExp : 0;
    return e.ExpCom()->Exp + rate * static_cast<float>(now - e.CreateExpCom()->Tick);
}

// Must run before a road is added or removed, as UseLink and UseBreak do: GetCurExp applies the
// present road count to the whole span since the start tick, so a late call would lose or invent
// growth.
void DoExpCalc(GameContex& contex, GameEntity& e) {
    if (!e.CreateExpCom()) return;
    e.SetExp(GetCurExp(contex, e));
    e.SetCreateExp(contex.Time()->Tick, e.CreateExpCom()->AddExp);
}

// Leaves the start tick alone, so growth still running is added on top later. A negative exp is a
// loss, on which DoLevelUpCheck acts.
void AddExp(GameEntity& e, float exp) {
    if (e.ExpCom()) e.SetExp(e.ExpCom()->Exp + exp);
}

void DoLevelUpCheck(GameContex& contex, GameEntity& e) {
    const float exp = GetCurExp(contex, e);
    if (exp >= contex.GetInfo(e).MaxExp) {
        RaiseLevels(contex, e, exp);
    } else if (exp < 0) {
        DropLevels(contex, e, exp);
    }
}

void SetLevelData(GameContex& contex, GameEntity& e, int level) {
    if (level <= 0) Log::Error(fmt::format("错误等级:{}", level));
    level = ClampLevel(level);

    GameInfo& info = contex.GetInfo(e);
    info.MaxExp = GetExpLimit(level);
    // Without a row below, PreMaxExp keeps its former value; DropLevels does not use it at level
    // 1.
    if (const auto* below = GetLevelRow(level - 1)) info.PreMaxExp = static_cast<float>(below->TowerExp);

    // A level that the table lacks allows one road, so that the tower can still be played.
    const cfg::tower_game_towerProperty* row = GetLevelRow(level);
    // The same shared list goes back on, so the roads outlast a level change, even one to a
    // smaller allowance.
    e.SetLinkRoads(e.LinkRoadsCom() ? e.LinkRoadsCom()->CurRoads : std::make_shared<RoadList>(),
                   row ? row->TowerLine : 1);
    DoCalcCreateSoldierTick(contex, e);
}

int ClampLevel(int level) {
    return level < 2 ? 1 : std::min(level, TableMaxLevel());
}

bool IsTopLevel(GameContex& contex, const GameEntity& e) {
    return e.LevelCom()->Level >= contex.GetInfo(e).MaxLevel;
}

const cfg::tower_game_towerProperty* GetLevelRow(int level) {
    return Config::Table().TowerGameTowerAsset().GetProByLevel(level);
}

// The factor covers all roads together; GetOutExp divides it by their number.
float GetLineFactor(const cfg::tower_game_towerProperty& row, int roadCount) {
    switch (roadCount) {
        case 1:
            return row.TowerSinglelineNum;
        case 2:
            return row.TowerDoublelineNum;
        case 3:
            return row.TowerTriplelineNum;
        default:
            return 0;
    }
}

// Here time is a rate, not a duration: a larger result shortens the interval that
// DoCalcCreateSoldierTick derives from it.
float CreateSoldierFormula(const GameEntity& e, float time) {
    const GameInfo& info = EntityExtension::GetInfo(e);
    const BuffIntent& buffs = IntentExtension::Buff(GetIntent());
    if (!IsMySelf(e.FlagCom()->FlagType)) {
        time *= buffs.GetALlDeBuff();
    } else if (const float factor = buffs.GetAllBuff() + info.Buff.BuffCreateSpeed; factor > 0) {
        time *= factor;
    }
    return time * info.TowerCreatePower;
}

void DoCalcCreateSoldierTick(GameContex& contex, GameEntity& e) {
    const int level = e.LevelLimitCom()->MaxLevel;
    const cfg::tower_game_towerProperty* row = GetLevelRow(level);
    if (!row) Log::Error(fmt::format("{}找不到配置表", level));

    const int roads = GetRoadCount(e);
    // Any count other than 2 or 3 is reckoned as one road, so a tower without roads has an
    // interval ready for its first.
    const float rate =
        CreateSoldierFormula(e, row ? GetLineFactor(*row, roads == 2 || roads == 3 ? roads : 1) : 1);
    if (rate <= 0) Log::Error(fmt::format("等级{}的出兵速度必须大于0", level));
    // A Frame of 30 at a rate of 0.8 gives 37 ticks. A rate of 0 or less gives kForever instead of
    // a division.
    contex.GetInfo(e).CreateSoldierTick =
        rate > 0 ? TruncateToInt(static_cast<float>(contex.Time()->Frame) / rate) : kForever;
}

GameEntity& ResetTowerData(GameContex& contex, GameEntity& e, int level, int flagType) {
    // The orders are taken from the old road list, so they come before StartWithoutRoads discards
    // it. Roads that lead in from other towers are left alone, unlike in RemoveRoads.
    OrderOwnRoadsBroken(e);
    // Buffs go and the camp changes before the growth rate and the soldier interval are worked out
    // anew, since both depend on them.
    RemoveAllBuff(contex, e);
    e.SetLevel(level);
    e.SetExp(0);
    e.SetFlag(flagType);
    StartWithoutRoads(contex, e);
    return e;
}

void RemoveAllBuff(GameContex& contex, GameEntity& e) {
    e.RemoveComponent(ComponentType::Frozen);
    // The effects end at once, while the timers aimed at this tower are only marked for
    // destruction.
    contex.GetInfo(e).Buff.Clear();
    for (GameEntity* timer : ContexExtension::GetCurBuffSameTarget(contex, e.UIDCom()->UID))
        timer->SetIsDestory(true);
}

void RemoveRoads(GameContex& contex, GameEntity& e) {
    OrderOwnRoadsBroken(e);
    for (const std::string& source : contex.GetInfo(e).InLink)
        GameUtils::SetBreak(kAnyCamp, source, e.UIDCom()->UID);
    StartWithoutRoads(contex, e);
}

int GetRoadCount(const GameEntity& e) {
    return e.LinkRoadsCom() ? e.LinkRoadsCom()->CurCount() : 0;
}

bool HasRoad(const GameEntity& e, const std::string& toP) {
    return e.LinkRoadsCom() && e.LinkRoadsCom()->LeadsTo(toP);
}

// Takes the roads in turn: with two roads, successive calls give the first, the second and the
// first again. EnterIndex may lie past the end after a road was broken, and then restarts at 0.
std::string GetNextRoad(const GameEntity& e) {
    const int roads = GetRoadCount(e);
    if (roads == 0) return {};
    int& turn = EntityExtension::GetInfo(e).EnterIndex;
    if (turn >= roads) turn = 0;
    return (*e.LinkRoadsCom()->CurRoads)[static_cast<std::size_t>(turn++)];
}

// Adds up what the tower sends along its roads, or gives its level-up speed when there are none.
// With a two-road factor of 1.5 each target counts 0.75, so a friend and an enemy against which
// GetAttackDp gives 2 make 0.75 + 1.5 = 2.25.
float GetOutExp(GameContex& contex, const GameEntity* entity, std::span<const std::string> objs) {
    const cfg::tower_game_towerProperty* row = entity ? GetLevelRow(entity->LevelCom()->Level) : nullptr;
    if (!row) return 0;
    if (objs.empty()) return row->TowerLevelupSpeed;

    const int roads = static_cast<int>(objs.size());
    const float share = GetLineFactor(*row, roads) / static_cast<float>(roads);
    float sum = 0;
    for (const std::string& uid : objs) {
        const GameEntity* target = ContexExtension::GetCurUIDEntity(contex, uid);
        // A target that no longer exists adds nothing, and its share does not pass to the others.
        if (!target) continue;
        const bool isFriend = GameUtils::IsSameFlag(*entity, *target);
        sum += isFriend ? share : share * BattleUtils::GetAttackDp(*entity, target->StCom()->SoldierType);
    }
    return sum;
}

LayerIntent& GetIntent() {
    return Contexs::Server().Intent();
}

}  // namespace SmallGame::TowerUtils
