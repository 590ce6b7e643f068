/*
 * Answers questions about stages from the config table, such as title, reward, result button and
 * last stage number. GetTowerConfig does the lookup by level and plan and falls back to the
 * default plan. The player's plan and the default plan are asked from the battle module on each
 * call, so nothing is kept here.
 */
#include "Scripts/SmallGame/Display/SmallGameBranch.h"

#include <algorithm>

#include <fmt/core.h>

#include "Scripts/ClientManager.h"
#include "Scripts/Config/Config.h"
#include "platform/core/Log.h"

namespace SmallGame {

namespace {

using Game::ClientManager;
using Stage = cfg::tower_game_stage_summaryProperty;

// The table is nested by plan first and level second, the reverse of the parameters.
const Stage* FindStage(int level, int plan) {
    const auto& plans = Config::Table().TowerGameStageSummaryAsset().dic;
    const auto stages = plans.find(plan);
    if (stages == plans.end()) return nullptr;
    const auto stage = stages->second.find(level);
    return stage == stages->second.end() ? nullptr : stage->second;
}

// Gives 0 for a plan that is not listed, which lets the other plan decide in GetMaxStageNum.
int LastStageOf(int plan) {
    const auto& lastStages = Config::Table().TowerGameStageSummaryAsset().maxDic;
    const auto last = lastStages.find(plan);
    return last == lastStages.end() ? 0 : last->second;
}

}  // namespace

int SmallGameBranch::specialPlan() const {
    return ClientManager::SmallGame().specialPlan;
}

int SmallGameBranch::playerPlan() const {
    return ClientManager::SmallGame().PlayerPlan();
}

const Stage* SmallGameBranch::GetTowerConfig(int level, int plan) const {
    const int defaultPlan = ClientManager::SmallGame().DefaultPlan;
    if (const Stage* stage = FindStage(level, plan)) return stage;
    if (const Stage* stage = FindStage(level, defaultPlan)) return stage;
    platform::Log::Info(
        fmt::format("找不到关卡配置:当前方案{}, 默认方案{}, 关卡:{}", plan, defaultPlan, level));
    return nullptr;
}

std::optional<std::vector<cfg::item::ItemNum>> SmallGameBranch::GetSpecialReward(int id) const {
    const Stage* stage = GetSpecialConfig(id);
    // An empty optional means that there is no such stage; a stage without rewards gives an empty
    // list.
    return stage ? std::optional(stage->GameReward) : std::nullopt;
}

int SmallGameBranch::GetMaxStageNum() const {
    // The larger number counts because of the fallback in GetTowerConfig. If the player's plan
    // ends at 40 and the default one at 60, levels 41 to 60 are looked up in the default plan.
    return std::max(LastStageOf(playerPlan()), LastStageOf(ClientManager::SmallGame().DefaultPlan));
}

std::string SmallGameBranch::GetLevelTitle(int level, int plan) const {
    const Stage* stage = GetTowerConfig(level, plan);
    if (!stage) return {};
    if (!IsSpecialPlan(plan)) return "特殊战";
    return stage->StageSubtitle.empty() ? "塔楼战" : "二级标题";
}

std::string SmallGameBranch::GetNormalSubtTitle(int level) const {
    const Stage* stage = GetTowerConfig(level, playerPlan());
    return stage && !stage->StageSubtitle.empty() ? "二级标题" : "";
}

int SmallGameBranch::GetResultButtonType(int level, int plan) const {
    const Stage* stage = GetTowerConfig(level, plan);
    // -1 tells the caller that neither plan has a row for the level.
    return stage ? stage->StageSettlement : -1;
}

}  // namespace SmallGame
