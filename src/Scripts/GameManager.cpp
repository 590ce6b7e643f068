/*
 * Drives the player's record from the fixed step: each step advances two counters and then runs
 * the checks that depend on them or on the calendar. Until `Init` has run, steps and pauses do
 * nothing. Changes made elsewhere pull the save timer forward through `NoticeSave`, so a burst of
 * them shares one save. Energy is derived from a stored start time instead of being counted, so
 * the same arithmetic covers time spent in the game and away from it.
 */
#include "Scripts/GameManager.h"

#include <algorithm>
#include <cstdint>

#include "FrameWork/Runtime/Event/EventManger.h"
#include "Scripts/Config/Config.h"
#include "Scripts/Data/Data.h"
#include "Scripts/Data/Saturate.h"
#include "Scripts/TimeUtil.h"
#include "platform/core/Time.h"

namespace Game {
namespace {

using cfg::task::EConditionType;

constexpr double kPromptSaveDelay = 2;

// The energy that has come since the record's `EnergyTime`.
struct Regeneration {
    // Never negative, also when the clock was set back, and never more than fills the energy.
    int Points = 0;
    bool Fills = false;
    // When the unfinished period began.
    int PeriodStart = 0;
};

// With a period of 300, 700 seconds elapsed and 7 points missing, this gives 2 points and a period
// that began 100 seconds ago. Callers check `IsEnergyFull` first, because the clamp needs
// `missing` not to be negative. If the clock was set back, the remainder is negative and the
// period starts less than one period ahead of now.
Regeneration RegenerationOf(const UserData& record) {
    const std::int64_t period = std::max(Config::EnergyRecoverTime(), 1);
    const std::int64_t now = TimeUtil::GetStoredTimeStamp();
    const std::int64_t elapsed = now - record.EnergyTime;
    const std::int64_t missing = std::int64_t{Config::MaxEnergy()} - record.Energy;
    const std::int64_t points = std::clamp<std::int64_t>(elapsed / period, 0, missing);
    return {.Points = Saturate(points),
            .Fills = points == missing,
            .PeriodStart = Saturate(now - elapsed % period)};
}

bool IsEnergyFull() {
    return Data::UserData().Energy >= Config::MaxEnergy();
}

}  // namespace

void GameManager::Init() {
    TodayOnlineTime = Data::UserData().TodayOnlineTime;
    m_isInit = true;
    InitTaskTime();
    InitEnergy();
    EventManger::Instance().Register<PlayerResChangeEvent>(Object(), {this, &GameManager::OnPlayerResChange});
}

void GameManager::OnFixedStep() {
    if (!m_isInit) return;
    TodayOnlineTime += platform::Time::kFixedDelta;
    CheckTaskFinish();
    Timer += platform::Time::kFixedDelta;
    CheckSaveData();
    CheckDayOver();
    CheckEnergyTimeDown();
}

void GameManager::OnPause(bool isPaused) {
    if (!isPaused || !m_isInit) return;
    // A save stamps the record with today's date. Were a day change still pending, the next start would
    // take yesterday's tasks and counters for today's.
    CheckDayOver();
    SaveData();
}

void GameManager::SaveData() {
    // The record takes whole seconds, while the counter keeps its fraction and goes on from there.
    Data::UserData().TodayOnlineTime = static_cast<int>(TodayOnlineTime);
    Data::SaveData();
}

void GameManager::NoticeSave() {
    // Moves the timer up to 28 of 30 seconds but never back, so repeated notices cannot put a save
    // off.
    Timer = std::max(Timer, DataSaveTime - kPromptSaveDelay);
}

void GameManager::CheckSaveData() {
    if (Timer < DataSaveTime) return;
    SaveData();
    Timer = 0;
}

void GameManager::InitTaskTime() {
    for (const TaskInfo& task : Data::GetTaskList()) {
        const cfg::task::DailyTask& row = Data::GetTaskCfg(task);
        if (row.TaskConditionType != EConditionType::DurationOnline) continue;
        if (task.Status == TaskInfo::kRunning) TaskOnlineTime = row.TaskConditionValue.at(0);
        return;
    }
}

void GameManager::CheckTaskFinish() const {
    // Holds on every step once the time is reached; `TriggerTask` ignores the repeats, as the task
    // is no longer running.
    if (TaskOnlineTime > 0 && TodayOnlineTime >= TaskOnlineTime)
        Data::TriggerTask(EConditionType::DurationOnline, TaskOnlineTime);
}

void GameManager::CheckDayOver() {
    if (TimeUtil::GetDateTime() < TimeUtil::NextDay()) return;
    // Moving the deadline first keeps the next step from starting the same day again.
    // `InitTaskTime` follows `ReflashDay` because it reads the new day's tasks.
    TimeUtil::SetNextDayToTomorrow();
    TodayOnlineTime = 0;
    Data::ReflashDay();
    InitTaskTime();
    EventManger::Instance().Excute(DayRefreshEvent{});
}

void GameManager::InitEnergy() {
    if (IsEnergyFull()) return;
    UserData& record = Data::UserData();
    const Regeneration due = RegenerationOf(record);
    record.EnergyTime = due.Fills ? TimeUtil::GetStoredTimeStamp() : due.PeriodStart;
    m_energyTimeDown = !due.Fills;
    Data::ChangeEnergy(due.Points);
}

void GameManager::CheckEnergyTimeDown() {
    UserData& record = Data::UserData();
    // While energy is full, `EnergyTime` grows stale. The first step below full therefore restarts
    // the period at now; otherwise the time spent full would be paid out as energy.
    if (IsEnergyFull()) {
        m_energyTimeDown = false;
    } else if (!m_energyTimeDown) {
        m_energyTimeDown = true;
        record.EnergyTime = TimeUtil::GetStoredTimeStamp();
        NoticeSave();
    } else {
        const Regeneration due = RegenerationOf(record);
        // With no point due, `PeriodStart` equals the old `EnergyTime`, so the wait goes on
        // undisturbed. With points due, the remainder carries over into the next period.
        if (!due.Fills) record.EnergyTime = due.PeriodStart;
        if (due.Points > 0) Data::ChangeEnergy(due.Points);
    }
}

}  // namespace Game
