#pragma once

#include <vector>

#include "platform/core/types/TypeOf.h"

// The player's record and its parts. The descriptions are the stored form: a field keeps its name for
// good, and one that an older record lacks loads with its default. Times are Unix seconds.
namespace Game {

// A skill and its level.
struct KeyValue {
    int Id = 0;
    int Num = 0;

    static void Describe(platform::TypeBuilder<KeyValue>& type) {
        type.Field("Id", &KeyValue::Id).Field("Num", &KeyValue::Num);
    }
    bool operator==(const KeyValue&) const = default;
};

struct SkillSaveData {
    // A skill without an entry has level 0.
    std::vector<KeyValue> SkillList;

    static void Describe(platform::TypeBuilder<SkillSaveData>& type) {
        type.Field("SkillList", &SkillSaveData::SkillList);
    }
    bool operator==(const SkillSaveData&) const = default;
};

// The progress of one daily task.
struct TaskInfo {
    static constexpr int kRunning = 0;
    static constexpr int kDone = 1;
    static constexpr int kClaimed = 2;

    int TaskId = 0;
    int Value = 0;
    int Status = kRunning;

    static void Describe(platform::TypeBuilder<TaskInfo>& type) {
        type.Field("TaskId", &TaskInfo::TaskId)
            .Field("Value", &TaskInfo::Value)
            .Field("Status", &TaskInfo::Status);
    }
    bool operator==(const TaskInfo&) const = default;
};

struct TaskData {
    // Today's tasks as of the last save; `Data::GetTaskList` has them as they are now.
    std::vector<Game::TaskInfo> TaskInfo;
    int TaskScore = 0;
    // How many of today's stages are claimed, counted from the first.
    int TaskRewardStage = 0;

    static void Describe(platform::TypeBuilder<TaskData>& type) {
        type.Field("TaskInfo", &TaskData::TaskInfo)
            .Field("TaskScore", &TaskData::TaskScore)
            .Field("TaskRewardStage", &TaskData::TaskRewardStage);
    }
    bool operator==(const TaskData&) const = default;
};

struct SignData {
    static constexpr int kCycleDays = 7;

    // The day of the cycle that was signed last; 0 before the first sign-in.
    int SignDay = 0;
    int LastSignTime = 0;

    static void Describe(platform::TypeBuilder<SignData>& type) {
        type.Field("SignDay", &SignData::SignDay).Field("LastSignTime", &SignData::LastSignTime);
    }
    bool operator==(const SignData&) const = default;
};

struct UserData {
    int Gold = 0;
    int Diamond = 0;
    int Energy = 0;
    // When the wait for the next point of energy began.
    int EnergyTime = 0;
    // The level to play next.
    int Level = 0;
    // Wins in a row, and battles started since the last win.
    int SuccessCount = 0;
    int FightCount = 0;
    // In seconds.
    int TodayOnlineTime = 0;
    int TodayAdCount = 0;
    // Videos watched for gold or energy: today, in all, and the time of the last.
    int TodayGoldAdCount = 0;
    int AllAdCount = 0;
    int LastAdTime = 0;
    int RewardLevel = 0;
    int LastSaveTime = 0;
    SkillSaveData SkillData;
    Game::TaskData TaskData;
    Game::SignData SignData;

    static void Describe(platform::TypeBuilder<UserData>& type) {
        type.Field("Gold", &UserData::Gold)
            .Field("Diamond", &UserData::Diamond)
            .Field("Energy", &UserData::Energy)
            .Field("EnergyTime", &UserData::EnergyTime)
            .Field("Level", &UserData::Level)
            .Field("SuccessCount", &UserData::SuccessCount)
            .Field("FightCount", &UserData::FightCount)
            .Field("TodayOnlineTime", &UserData::TodayOnlineTime)
            .Field("TodayAdCount", &UserData::TodayAdCount)
            .Field("TodayGoldAdCount", &UserData::TodayGoldAdCount)
            .Field("AllAdCount", &UserData::AllAdCount)
            .Field("LastAdTime", &UserData::LastAdTime)
            .Field("RewardLevel", &UserData::RewardLevel)
            .Field("LastSaveTime", &UserData::LastSaveTime)
            .Field("SkillData", &UserData::SkillData)
            .Field("TaskData", &UserData::TaskData)
            .Field("SignData", &UserData::SignData);
    }
    bool operator==(const UserData&) const = default;
};

}  // namespace Game
