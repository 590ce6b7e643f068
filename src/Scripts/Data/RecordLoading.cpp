#include "Scripts/Data/RecordLoading.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "FrameWork/Runtime/Log.h"
#include "Scripts/Config/Config.h"
#include "Scripts/Data/SaveHelper.h"
#include "platform/core/types/RecordJson.h"
#include "platform/storage/AsideName.h"

namespace Game {
namespace {

// Far above anything that play can reach, and far enough below the largest int to go on counting.
constexpr int kLargestCount = 1'000'000'000;

void Limit(int& value, int highest) {
    value = std::clamp(value, 0, highest);
}

void RepairSkills(SkillSaveData& skills) {
    for (KeyValue& skill : skills.SkillList) {
        // A skill that the table lacks keeps its level, in case the skill comes back.
        const int highest = Config::Table().TowerGameMagicLevelAsset().GetMaxLevel(skill.Id);
        Limit(skill.Num, highest > 0 ? highest : kLargestCount);
    }
}

void RepairTasks(TaskData& tasks) {
    std::erase_if(tasks.TaskInfo, [](const TaskInfo& task) {
        return !Config::Table().TbDailyTask().GetOrDefault(task.TaskId);
    });
    for (TaskInfo& task : tasks.TaskInfo) {
        Limit(task.Value, kLargestCount);
        Limit(task.Status, TaskInfo::kClaimed);
    }
    Limit(tasks.TaskScore, kLargestCount);
    Limit(tasks.TaskRewardStage, static_cast<int>(Config::TaskRewardStageList().size()));
}

// Balances and times stay as they are: the rules take any value of those.
void Repair(UserData& record) {
    for (int* count : {&record.Level, &record.SuccessCount, &record.FightCount, &record.TodayOnlineTime,
                       &record.TodayAdCount, &record.TodayGoldAdCount, &record.AllAdCount}) {
        Limit(*count, kLargestCount);
    }
    Limit(record.SignData.SignDay, SignData::kCycleDays);
    RepairSkills(record.SkillData);
    RepairTasks(record.TaskData);
}

// Returns the key that the text is kept under. A text that is kept already is not kept twice.
std::string KeepAside(const std::string& key, const std::string& text) {
    std::string kept;
    const std::string aside = platform::AsideName(key, [&](const std::string& name) {
        kept = SaveHelper::GetString(name, "");
        return kept.empty() || kept == text;
    });
    if (kept.empty()) SaveHelper::SetString(aside, text);
    return aside;
}

// What a stored text holds: a record when it is an object, and the parts of it that cannot be read.
struct Reading {
    std::optional<UserData> Record;
    std::vector<std::string> PassedOver;

    explicit Reading(const std::string& text) {
        if (text.empty()) return;
        try {
            UserData record;
            PassedOver = platform::FromJsonSalvaging(text, record);
            Record = record;
        } catch (const platform::JsonError& error) {
            PassedOver = {error.what()};
        }
    }

    bool IsWhole() const { return Record && PassedOver.empty(); }

    std::string Damage() const {
        if (Record)
            return fmt::format("parts of its saved game cannot be read: {}", fmt::join(PassedOver, "; "));
        if (!PassedOver.empty()) return fmt::format("its saved game cannot be read: {}", PassedOver.front());
        return "it holds no saved game";
    }
};

}  // namespace

std::optional<UserData> LoadRecord(const std::string& key) {
    std::string text = SaveHelper::GetString(key, "");
    Reading reading(text);
    // A record that the spare copy has whole is worth more than whatever can be made of a damaged one.
    const auto isWhole = [](const std::string& spare) { return Reading(spare).IsWhole(); };
    if (!reading.IsWhole() && SaveHelper::RestoreFromSpare(key, reading.Damage(), isWhole)) {
        text = SaveHelper::GetString(key, "");
        reading = Reading(text);
    }
    if (text.empty()) return std::nullopt;

    if (!reading.Record) {
        Log::Error(fmt::format("The saved game cannot be read ({}). It is kept under \"{}\".",
                               reading.PassedOver.front(), KeepAside(key, text)));
        return std::nullopt;
    }
    if (!reading.PassedOver.empty()) {
        Log::Error(
            fmt::format("Parts of the saved game cannot be read and start anew ({}). The rest is "
                        "kept, and the whole text under \"{}\".",
                        fmt::join(reading.PassedOver, "; "), KeepAside(key, text)));
    }
    Repair(*reading.Record);
    return reading.Record;
}

}  // namespace Game
