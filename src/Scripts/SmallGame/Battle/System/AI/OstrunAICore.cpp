/*
 * Plays a camp as a small state machine driven by one tick counter. Plan picks a tower and a set
 * of roads by score, ExecuteStep then gives that plan's orders one at a time, and the end of the
 * plan leads to the next tower. When no tower is left to plan, the memory of the cycle is wiped
 * and a new cycle begins. Scores come from GetOutExp, which a derived core can tilt through
 * GetRoadBias. Nothing here changes a tower directly: roads are changed through GameUtils orders.
 */
#include "Scripts/SmallGame/Battle/System/AI/OstrunAICore.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <fmt/core.h>

#include "Scripts/Config/Gen/Rows/tower_game_stage_summaryProperty.h"
#include "Scripts/Config/Gen/Rows/tower_game_towerProperty.h"
#include "Scripts/SmallGame/Battle/Entity/ContexExtension.h"
#include "Scripts/SmallGame/Battle/IntentUnit/IntentExtension.h"
#include "Scripts/SmallGame/Battle/System/AI/RandomLinks.h"
#include "Scripts/SmallGame/Battle/Tools/TruncateToInt.h"
#include "Scripts/SmallGame/Battle/Utils/BattleUtils.h"
#include "Scripts/SmallGame/Battle/Utils/GameUtils.h"
#include "Scripts/SmallGame/Battle/Utils/TowerUtils.h"
#include "platform/core/Log.h"

namespace SmallGame {

namespace {

using ContexExtension::GetCurUIDEntity;

constexpr float kDefaultReaction = 100;
constexpr int kRandomInterval = 30;

// The level row's reaction time wins if it is positive, then the level's Speed, then the default.
float BaseReaction(const LevelDataIntent& level) {
    if (level.pro && level.pro->AiReactTime > 0) return static_cast<float>(level.pro->AiReactTime);
    return level.Speed > 0 ? level.Speed : kDefaultReaction;
}

}  // namespace

// The factor is applied before truncation: a base of 30 with a factor of 1.15 gives 34 ticks.
OstrunAICore::OstrunAICore(IContexHelp& help, int type, const GameGroup& group, float dp)
    : OstrunAICore(TruncateToInt(BaseReaction(IntentExtension::LevelData(help.Intent())) * dp), help, type,
                   group) {
    platform::Log::Info(fmt::format("SetMax:{}", mMaxFrame));
}

OstrunAICore::OstrunAICore(int maxFrame, IContexHelp& help, int type, const GameGroup& group)
    : m_help(help), m_group(group), mType(type), mMaxFrame(maxFrame) {}

// With `mMaxFrame` at 100, the first plan is made on the 101st tick and its steps follow 51 ticks
// apart. Random mode comes first and shuts out both planning and a plan already begun.
void OstrunAICore::Update() {
    ++m_waitTick;
    if (mRandom) {
        UpdateRandom();
    } else if (mExecuteStep >= 0 && m_waitTick > mMaxFrame / 2) {
        ExecuteStep();
    } else if (m_waitTick > mMaxFrame) {
        Plan();
    }
}

void OstrunAICore::UpdateRandom() {
    // Orders go out on every 31st tick, as the counter must pass the interval.
    if (m_waitTick <= kRandomInterval) return;
    m_waitTick = 0;
    RandomLinks::Order(m_help.Game(), m_group, [this](int bound) { return mRandom->Range(bound); });
}

void OstrunAICore::ExecuteStep() {
    // Tested before the breaks, so a plan without targets ends at its first step and breaks
    // nothing. Setting the counter to the full wait lets the next tick plan again at once.
    if (std::cmp_greater_equal(mExecuteStep, mExecute.ops.size())) {
        m_waitTick = mMaxFrame;
        mExecuteStep = -1;
        return;
    }
    m_waitTick = 0;
    // A break uses up the whole step without advancing `mExecuteStep`, so no link is ordered while
    // a road outside the plan is still standing.
    if (BreakUnplannedRoad()) return;

    // A link against one made earlier in the cycle would only undo it.
    const std::string& target = mExecute.ops[static_cast<std::size_t>(mExecuteStep++)];
    // Pairs are stored as source and target but looked up reversed: once tower 3 has ordered a
    // road to 5, a plan of 5 that includes 3 skips it. The skipped target still costs a step.
    if (mBans.contains({target, mExecute.uid})) return;
    mBans.emplace(mExecute.uid, target);
    GameUtils::SetLink(mExecute.flag, mExecute.uid, target);
}

bool OstrunAICore::BreakUnplannedRoad() const {
    // Looked up by UID at each step, because the tower may have gone or changed hands since it was
    // planned.
    const GameEntity* tower = GetCurUIDEntity(m_help.Game(), mExecute.uid);
    // A lost tower's roads are its new owner's: the breaks would be refused, and the plan would never end.
    if (!tower || tower->FlagCom()->FlagType != mExecute.flag) return false;
    for (const std::string& target : *tower->LinkRoadsCom()->CurRoads) {
        if (IsHaveExecuteOps(target)) continue;
        GameUtils::SetBreak(mExecute.flag, mExecute.uid, target);
        return true;
    }
    return false;
}

bool OstrunAICore::IsHaveExecuteOps(const std::string& uid) const {
    return std::ranges::find(mExecute.ops, uid) != mExecute.ops.end();
}

void OstrunAICore::Plan() {
    const std::optional<MyAIData> best = ChooseTower();
    if (!best) {
        // Every tower of the camp has had its turn, so the cycle ends. Starting the counter at 80
        // of 100 makes the next plan come after 21 ticks instead of 101.
        mMaps.clear();
        mBans.clear();
        m_waitTick = TruncateToInt(0.8f * static_cast<float>(mMaxFrame));
        return;
    }
    // Marked even if the plan turns out empty; otherwise the same tower could be chosen again and
    // again.
    mMaps.insert(best->Tower->UIDCom()->UID);
    mExecute = ChooseTargets(*best->Tower, best->ops);
    mExecuteStep = 0;
    m_waitTick = 0;
}

std::optional<OstrunAICore::MyAIData> OstrunAICore::ChooseTower() const {
    std::optional<MyAIData> best;
    for (const GameEntity* own : ContexExtension::GetCurFlagEntity(m_help.Game(), mType)) {
        if (!GameUtils::IsTower(*own) || mMaps.contains(own->UIDCom()->UID)) continue;
        MyAIData survey = Survey(*own);
        // The strict comparison keeps the first of several towers with equal scores.
        if (!best || survey.k0 < best->k0) best = std::move(survey);
    }
    return best;
}

OstrunAICore::MyAIData OstrunAICore::Survey(const GameEntity& tower) const {
    // The level's `manager` is used without a null test, so a battle without a screen must supply
    // one too.
    IBattleDisplay& display = *IntentExtension::LevelData(m_help.Intent()).manager;
    MyAIData survey{.Tower = &tower};
    int foreign = 0;
    for (const GameEntity* other :
         ContexExtension::GetCurGameTypeEntity(m_help.Game(), SmallGameType::Tower)) {
        if (other == &tower || !display.IsOriginCanLink(tower.UIDCom()->UID, other->UIDCom()->UID)) continue;
        if (!GameUtils::IsSameFlag(tower, *other)) ++foreign;
        survey.ops.push_back(other->UIDCom()->UID);
    }
    survey.k0 = GetSort0(foreign);
    return survey;
}

// Rises with the count: 0 gives 0.7, 2 about 1.33 and 4 about 2.34. `mProB` comes off every score
// alike and so does not affect the order.
float OstrunAICore::GetSort0(int count) {
    const auto n = static_cast<float>(count);
    return std::pow(0.25f * n + 1, n / 10 + 1) - mProB;
}

// Of options with equal gain the first wins, so the choice does not depend on a sort.
OstrunAICore::SubData OstrunAICore::ChooseTargets(const GameEntity& tower,
                                                  const std::vector<std::string>& candidates) const {
    // Tries every set of one, two or three candidates that the tower's road limit allows; with
    // four candidates and a limit of 3 that makes 14 sets. A higher limit adds no larger sets.
    const int limit = tower.LinkRoadsCom()->MaxCount;
    const float present = GetOutExp(m_help.Game(), &tower, *tower.LinkRoadsCom()->CurRoads);
    // The starting option is to have no roads and grow. For a tower without roads its gain is
    // exactly 0.
    SubData best = TryGetData(tower, mType, present, {});
    const auto consider = [&](std::vector<std::string> targets) {
        // All sets of roads face the same raised threshold, so it counts against them only in
        // comparison with growing. If growing is worth 0.9 and the tower has no roads, a set worth
        // 0.905 loses to it (0.905 - 0.909) and one worth 1 wins.
        SubData option = TryGetData(tower, mType, present * mDefaultDp, std::move(targets));
        if (option.sort > best.sort) best = std::move(option);
    };

    const auto end = candidates.end();
    for (auto i = candidates.begin(); limit >= 1 && i != end; ++i) {
        consider({*i});
        for (auto j = i + 1; limit >= 2 && j != end; ++j) {
            consider({*i, *j});
            for (auto k = j + 1; limit >= 3 && k != end; ++k) consider({*i, *j, *k});
        }
    }
    return best;
}

OstrunAICore::SubData OstrunAICore::TryGetData(const GameEntity& entity, int flag, float t,
                                               std::vector<std::string> objs) const {
    // Worked out before `objs` is moved into the result.
    const float gain = GetOutExp(m_help.Game(), &entity, objs) - t;
    return {.flag = flag, .uid = entity.UIDCom()->UID, .sort = gain, .ops = std::move(objs)};
}

// A null tower, or a level without a row, is worth 0. Otherwise production is split evenly: a line
// factor of 1.5 over two roads gives a share of 0.75 each. A target that no longer exists adds no
// road value but still takes its share. The final 0.01 a road tips near ties towards more roads.
float OstrunAICore::GetOutExp(GameContex& contex, const GameEntity* entity,
                              std::span<const std::string> objs) const {
    const cfg::tower_game_towerProperty* row =
        entity ? TowerUtils::GetLevelRow(entity->LevelCom()->Level) : nullptr;
    if (!row) return 0;
    if (objs.empty()) return row->TowerLevelupSpeed * mDefDp;

    const auto roads = static_cast<float>(objs.size());
    const float share = TowerUtils::GetLineFactor(*row, static_cast<int>(objs.size())) / roads;
    float sum = 0;
    for (const std::string& uid : objs) {
        const GameEntity* target = GetCurUIDEntity(contex, uid);
        if (target) sum += GetRoadBias(contex, *entity, *target) * RoadValue(contex, *entity, *target, share);
    }
    return sum + 0.01f * roads;
}

// With a share of 0.5, a new unopposed road is worth 0.55 to an own tower below the top level,
// 0.11 to one at the top and 0.55 to a neutral tower. A road coming the other way lowers the value
// between own towers and raises it otherwise. A road that already stands gets a tenth more, which
// keeps plans from swapping roads of nearly equal value.
float OstrunAICore::RoadValue(GameContex& contex, const GameEntity& tower, const GameEntity& target,
                              float share) {
    const float forKeeping = TowerUtils::HasRoad(tower, target.UIDCom()->UID) ? 1.1f : 1;
    const bool isOpposed = TowerUtils::HasRoad(target, tower.UIDCom()->UID);
    if (GameUtils::IsSameFlag(tower, target)) {
        const float need = TowerUtils::IsTopLevel(contex, target) ? 0.2f : 1;
        return forKeeping * (need * (share * (isOpposed ? 0.8f : 1.1f)));
    }
    const bool isNeutral = target.FlagCom()->FlagType == kNeutralCamp;
    const float matchup = isNeutral ? 1 : BattleUtils::GetAttackDp(tower, target.StCom()->SoldierType);
    return forKeeping * ((isOpposed ? 1.1f : 1) * (share * matchup * mAttackDp));
}

}  // namespace SmallGame
