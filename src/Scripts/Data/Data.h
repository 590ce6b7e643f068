#pragma once

#include <optional>
#include <span>
#include <vector>

#include "FrameWork/Runtime/Reward.h"
#include "Scripts/Config/Gen/Rows/DailyTask.h"
#include "Scripts/Data/UserData.h"

namespace Game {

// The owner of the player's record and settings, with the rules that change them. The rules apply a change
// and announce it; whether the player can afford it is for their callers to check. Balances have no limits
// but those of an int, at which they stop. A change is durable with the next save, which `GameManager`
// brings about within seconds.
class Data {
public:
    static constexpr const char* SoundSetKey = "Save_BSoundMute";
    static constexpr const char* MusicSetKey = "Save_BMusicMute";
    static constexpr const char* ShakeSetKey = "Save_BShakeMute";
    static constexpr const char* UserDataKey = "UserDataSaveKey";
    // The red dot that shows a task or a stage to claim.
    static constexpr const char* kTaskRedKey = "TaskRed";

    // Reads the settings, then the record. `Config::Init` comes first.
    static void Init();
    // Loads or makes the record, fixes the clock, and begins a new day if the last save was on another.
    static void InitData();
    static void SaveData();
    // The record's side of a day change while the game runs.
    static void ReflashDay();

    // Throws before `InitData`.
    static Game::UserData& UserData();
    static Game::UserData GetNewUserData() { return {}; }
    // Clears the daily counters.
    static void ResetUserData();
    // Whether a new day has begun at or since the start of this run.
    static bool DayFirstLogin();

    // Each is true for "off". A change is stored at once and announced with a `SettingChangeEvent`.
    static bool BSoundMute();
    static bool BMusicMute();
    static bool BShake();
    static void SetBSoundMute(bool isMute);
    static void SetBMusicMute(bool isMute);
    static void SetBShake(bool isMute);

    // Each change raises a `PlayerResChangeEvent`.
    static void ChangeGold(int gold);
    static void ChangeEnergy(int energy);
    // Pays gold and energy; other items are dropped.
    static void GetAward(std::span<const Reward> rewards);
    static void GetAward(Reward reward) { GetAward(std::span(&reward, 1)); }

    // Saves at once.
    static void UnlockNextLevel();

    static int GetSkillLv(int skillId);
    // Buys the next level, if there is one and the gold suffices.
    static void LevelUpSkill(int skillId);
    static bool IsSkillActive();

    // Takes the next day of the cycle; false when today is signed already. The caller pays the reward.
    static bool Sign();

    // Today's tasks: done ones first, then running, then claimed. They are copies.
    static std::vector<TaskInfo> GetTaskList();
    static int GetSortIndex(int status);
    static const cfg::task::DailyTask& GetTaskCfg(const TaskInfo& task);
    static std::vector<Reward> GetTaskReward(const cfg::task::DailyTask& cfg);

    // Advances every running task of the condition.
    static void TriggerTask(cfg::task::EConditionType taskType, int value, int exEx = 0);
    static void TriggerTask(TaskInfo& info, int value, int exValue);
    // With one condition value the task advances by `value`. With two it advances by `exValue`, and only
    // when `value` is the first. True when that made it done.
    static bool TaskAddValue(TaskInfo& info, int value, int exValue);
    // Claims the task's points and reward; false unless it is done and unclaimed.
    static bool FinishTask(int taskId);

    static int TaskCurPoint();
    // The score of the highest stage.
    static int TaskAllPoint();
    // How many stages today's points have reached.
    static int TaskStage();
    static void AddTaskScore(int point);
    // Whether the stage, counted from 1, is claimed.
    static bool HasFinishStage(int stage);
    // Pays every reached stage that is unclaimed and gives their rewards; nothing if `stage` is not reached.
    static std::optional<std::vector<Reward>> FinshStageTask(int stage);

    // What was left unclaimed when the day changed, summed by item. It is not saved.
    static bool HasLastDayReward();
    static std::vector<Reward> GetLastDayReward();
    static void FinishLastDayReward();

private:
    static void InitTask();
    // Adds the fixed tasks and draws the random ones, and starts the day's points over.
    static void InitDailyTask();
    static void TaskDayRefresh();
    static void UpdateTaskData();
    static void UpdateTaskStage();
    static void CheckTaskRed();
};

}  // namespace Game
