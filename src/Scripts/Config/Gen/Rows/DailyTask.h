#pragma once

#include <string>
#include <vector>

#include "Scripts/Config/Gen/Row.h"

namespace cfg::task {

// The event that advances a task.
enum class EConditionType {
    NumberOfLogins = 1,
    DurationOnline,
    PassLevel,
    UseEnergy,
    BuyItem,
    UpgradeSkill,
    SignDay
};

// The definition of a daily task.
struct DailyTask : Row<DailyTask, 2110069237> {
    int Id = 0;
    // 0 for a task of every day, else it is one of those that are drawn.
    int RandomTask = 0;
    std::string TaskDesc;
    EConditionType TaskConditionType{};
    // The target, or the value that a trigger must have and then the target.
    std::vector<int> TaskConditionValue;
    int TaskPointAward = 0;
    // The item and its count.
    std::vector<int> TaskAward;

    static void Describe(platform::TypeBuilder<DailyTask>& type) {
        type.Field("id", &DailyTask::Id)
            .Field("randomTask", &DailyTask::RandomTask)
            .Field("taskDesc", &DailyTask::TaskDesc)
            .Field("taskConditionType", &DailyTask::TaskConditionType)
            .Field("taskConditionValue", &DailyTask::TaskConditionValue)
            .Field("taskPointAward", &DailyTask::TaskPointAward)
            .Field("taskAward", &DailyTask::TaskAward);
    }

    DailyTask() = default;
    explicit DailyTask(const platform::Json& node) { ReadFields(node, *this); }
    static DailyTask DeserializeDailyTask(const platform::Json& node) { return DailyTask(node); }
};

}  // namespace cfg::task
