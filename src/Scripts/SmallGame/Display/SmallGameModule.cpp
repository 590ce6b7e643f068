/*
 * Keeps the state of a campaign: which stage and plan are chosen, how much energy is stored and
 * how long a battle has run. The energy rules read the store through ClientManager, not through
 * the module that holds them. Stage choices go through SetOfflineData, and the limits come from
 * the stage table behind Branch.
 */
#include "Scripts/SmallGame/Display/SmallGameModule.h"

#include <algorithm>

#include <fmt/core.h>

#include "Scripts/ClientManager.h"
#include "Scripts/Config/Gen/Rows/tower_game_stage_summaryProperty.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/text/NumberText.h"

using namespace platform;
using Game::ClientManager;

int SmallGameModule::EnergyOperator::GameHaveEnergy() const {
    return ClientManager::SmallGame().energy;
}

std::int64_t SmallGameModule::EnergyOperator::GameRecoverTime() const {
    return ClientManager::SmallGame().energyTime;
}

int SmallGameModule::EnergyOperator::GetCurrentEnergy() const {
    // The point being recovered counts as present: 4 stored points give 5, a full store of 10
    // gives 10.
    return GameHaveEnergy() + (IsCanRecoverEnergy() ? 1 : 0);
}

std::int64_t SmallGameModule::EnergyOperator::GetNextEnergyRecoverTime() const {
    return IsCanRecoverEnergy() ? GetPerEnergyPointRecoverTime() : -1;
}

std::int64_t SmallGameModule::EnergyOperator::GetRecoverFullEnergyTime() const {
    if (!IsCanRecoverEnergy()) return -1;
    // The next point is timed separately, so it is left out here. With 4 of 10 points, 5 remain
    // after it, and the result is 100 + 5 * 100 = 600.
    const std::int64_t pointsAfterNext = std::int64_t{GetMaxRecoverEnergy()} - 1 - GameHaveEnergy();
    return GetNextEnergyRecoverTime() + pointsAfterNext * GetPerEnergyPointRecoverTime();
}

void SmallGameModule::SetPlayerPlan(int plan) {
    m_playerPlan = plan;
    SetDefaultPlan();
}

bool SmallGameModule::IsMaxStage() const {
    constexpr int kFirstEndlessPlan = 1000;
    constexpr int kLastEndlessPlan = 3000;
    // Plans 1000 to 3000, both ends included, have no last stage.
    if (m_playerPlan >= kFirstEndlessPlan && m_playerPlan <= kLastEndlessPlan) return false;
    Log::Info(fmt::format("normal:{},plan:{},default:{}", TowerStageProgress, m_playerPlan, DefaultPlan));
    // Progress equal to the last stage still leaves that stage to play: with 20 stages, 20 gives
    // false and 21 gives true.
    return Branch.GetMaxStageNum() < TowerStageProgress;
}

int SmallGameModule::GetMustRunWaveID() const {
    if (IsOldPlayer()) return 0;
    const auto* stage = Branch.GetTowerConfig(TowerStageProgress, m_playerPlan);
    // A stage that is not found and a negative table value both give 0, which IsMustRunGameInLoad
    // takes as no.
    return stage ? std::max(stage->NewPlayerStageReplay, 0) : 0;
}

void SmallGameModule::SetOfflineData(int curLevel, int plan) {
    CurrentStage = curLevel;
    CurrentGamePlan = plan;
}

bool SmallGameModule::SetLoadSpecialLevel(int specialID) {
    CurrentIsSpecial = true;
    SetOfflineData(specialID, specialPlan);
    return true;
}

bool SmallGameModule::SetLoadNormalLevel() {
    CurrentIsSpecial = false;
    // The stage is stored even when the result is false, so callers must look at the result.
    SetOfflineData(TowerStageProgress, m_playerPlan);
    return !IsMaxStage();
}

void SmallGameModule::LoadInSea() {
    isLoadInSea = true;
    RunGameInLoad();
}

void SmallGameModule::ResetData() {
    IsInMagicGuidance = false;
    isJumpExitScene = false;
}

void SmallGameModule::RequestStartGame() {
    startTime = static_cast<float>(Time::Now());
}

bool SmallGameModule::CheckInQuitTime() const {
    constexpr float kQuitSeconds = 3;
    return TimeSinceStart() < kQuitSeconds;
}

void SmallGameModule::RequestEndGame(bool /*isWin*/, const std::vector<int>& /*useSkill*/,
                                     bool /*needSendPro*/) {
    // Ends a battle once: a second request finds the flag cleared and logs no time.
    if (!IsPlaying) {
        Log::Info("游戏没有开始");
        return;
    }
    IsPlaying = false;
    Log::Info("real use time:" + NumberText::Write(TimeSinceStart()));
}

float SmallGameModule::TimeSinceStart() const {
    return static_cast<float>(Time::Now()) - startTime;
}
