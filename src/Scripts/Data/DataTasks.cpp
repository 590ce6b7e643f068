// The rules of `Data` for the daily tasks and their point stages.

#include <algorithm>
#include <cstddef>
#include <functional>

#include <tsl/ordered_map.h>

#include "FrameWork/Runtime/Reddot/ReddotMananger.h"
#include "Scripts/Config/Config.h"
#include "Scripts/Data/Data.h"
#include "Scripts/Data/Saturate.h"
#include "Scripts/GameManager.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"

namespace Game {
namespace {

using cfg::task::DailyTask;
using cfg::task::EConditionType;

constexpr int kRandomTasksADay = 3;

struct TaskState {
    // Today's tasks by id. The record's list is only the snapshot that a save takes of them.
    tsl::ordered_map<int, TaskInfo> _TaskDict;
    // What the last day left unclaimed, by item.
    tsl::ordered_map<int, Reward> rewards;
    // Stages reached by points, whether claimed or not; the record's `TaskRewardStage` counts the
    // claimed ones. `UpdateTaskStage` has to run after each change of the score to keep this
    // right.
    int TaskStage = 0;
    int TaskAllPoint = 0;
};

TaskState& Tasks() {
    return platform::Runtime::Slot<TaskState>();
}

// The map iterates in insertion order, so the values come out in the order in which their keys
// were first added.
template <class Value>
std::vector<Value> ValuesOf(const tsl::ordered_map<int, Value>& map) {
    std::vector<Value> values;
    for (const auto& [key, value] : map) values.push_back(value);
    return values;
}

void AddTask(int taskId) {
    // Replaces any entry with the same id, so the task starts at value 0 and running.
    Tasks()._TaskDict[taskId] = {.TaskId = taskId};
}

void AddLastDayReward(const Reward& reward) {
    Reward& sum = Tasks().rewards[reward.Id];
    sum.Id = reward.Id;
    AddSaturating(sum.Num, reward.Num);
}

}  // namespace

void Data::InitTask() {
    TaskState& tasks = Tasks();
    tasks._TaskDict.clear();
    for (const TaskInfo& task : UserData().TaskData.TaskInfo) tasks._TaskDict[task.TaskId] = task;
    // The saved tasks must be in the map by now, because the refresh collects yesterday's
    // unclaimed rewards from them before it draws new ones.
    if (DayFirstLogin()) TaskDayRefresh();
    // Serves a record without tasks, such as a new one. After a day refresh that added tasks the
    // map is filled, so they are not drawn a second time.
    if (tasks._TaskDict.empty()) InitDailyTask();

    tasks.TaskAllPoint = 0;
    for (const TaskRewardStage& stage : Config::TaskRewardStageList()) {
        tasks.TaskAllPoint = std::max(tasks.TaskAllPoint, stage.Score);
    }
    UpdateTaskStage();
}

void Data::InitDailyTask() {
    std::vector<int> candidates;
    for (const DailyTask& row : Config::Table().TbDailyTask().DataList()) {
        if (row.RandomTask != 0) {
            candidates.push_back(row.Id);
        } else {
            AddTask(row.Id);
        }
        if (row.TaskConditionType == EConditionType::NumberOfLogins)
            TriggerTask(EConditionType::NumberOfLogins, 1);
    }
    // Each pick is erased from the candidates, so no task is drawn twice. With fewer than three
    // candidates all of them are taken.
    for (int drawn = 0; drawn < kRandomTasksADay && !candidates.empty(); ++drawn) {
        const auto pick =
            candidates.begin() + platform::Random::Shared().Range(0, static_cast<int>(candidates.size()));
        AddTask(*pick);
        candidates.erase(pick);
    }
    UserData().TaskData.TaskScore = 0;
    UserData().TaskData.TaskRewardStage = 0;
}

// The order matters: leftovers are computed from the old tasks, score and claimed count, and
// `InitDailyTask` then resets all of these. Tasks still running are dropped without a reward.
void Data::TaskDayRefresh() {
    for (const auto& [id, task] : Tasks()._TaskDict) {
        if (task.Status == TaskInfo::kDone)
            std::ranges::for_each(GetTaskReward(GetTaskCfg(task)), AddLastDayReward);
    }
    const std::vector<TaskRewardStage>& stages = Config::TaskRewardStageList();
    // Starts at the first unclaimed stage. With stages at 20, 40 and 60 points, a score of 45 and
    // one stage claimed, only the reward of the second is added.
    for (std::size_t i = UserData().TaskData.TaskRewardStage; i < stages.size(); ++i) {
        if (TaskCurPoint() >= stages[i].Score) AddLastDayReward(stages[i].Reward);
    }
    Tasks()._TaskDict.clear();
    InitDailyTask();
    UpdateTaskStage();
}

// Task progress lives in the map alone, so the record holds stale tasks until this copies them
// over.
void Data::UpdateTaskData() {
    UserData().TaskData.TaskInfo = ValuesOf(Tasks()._TaskDict);
}

std::vector<TaskInfo> Data::GetTaskList() {
    std::vector<TaskInfo> list = ValuesOf(Tasks()._TaskDict);
    // Sorts by descending index, and being stable keeps the map's order among tasks of equal
    // status.
    std::ranges::stable_sort(list, std::greater(),
                             [](const TaskInfo& task) { return GetSortIndex(task.Status); });
    return list;
}

int Data::GetSortIndex(int status) {
    if (status == TaskInfo::kDone) return 1;
    return status == TaskInfo::kClaimed ? -1 : 0;
}

const DailyTask& Data::GetTaskCfg(const TaskInfo& task) {
    return Config::Table().TbDailyTask().Get(task.TaskId);
}

std::vector<Reward> Data::GetTaskReward(const DailyTask& cfg) {
    return {Reward{cfg.TaskAward.at(0), cfg.TaskAward.at(1)}};
}

void Data::TriggerTask(EConditionType taskType, int value, int exEx) {
    auto& tasks = Tasks()._TaskDict;
    // The map hands out its values as const when iterated; `value()` on the iterator is the way to
    // change one in place.
    for (auto entry = tasks.begin(); entry != tasks.end(); ++entry) {
        TaskInfo& task = entry.value();
        // Done and claimed tasks are passed over, so callers may repeat a trigger without
        // reopening or overcounting them.
        if (task.Status != TaskInfo::kRunning || GetTaskCfg(task).TaskConditionType != taskType) continue;
        TriggerTask(task, value, exEx);
    }
}

void Data::TriggerTask(TaskInfo& info, int value, int exValue) {
    const DailyTask& row = GetTaskCfg(info);
    // Online time arrives as a total and not as an increment, so it is compared with the condition
    // instead of being added up. `Value` becomes just 1 when the task is done.
    if (row.TaskConditionType != EConditionType::DurationOnline) {
        TaskAddValue(info, value, exValue);
    } else if (value >= row.TaskConditionValue.at(0)) {
        info.Value = 1;
        info.Status = TaskInfo::kDone;
    }
    CheckTaskRed();
    // Progress can come while no manager exists; it then stays in memory until some later save.
    if (const auto clock = GameManager::Instance()) clock->NoticeSave();
}

bool Data::TaskAddValue(TaskInfo& info, int value, int exValue) {
    const std::vector<int>& condition = GetTaskCfg(info).TaskConditionValue;
    // With a condition of {5}, five calls with value 1 finish the task. With {3, 10}, a call with
    // value 3 and `exValue` 4 adds 4 towards 10, while a call with value 2 changes nothing.
    const bool isFiltered = condition.size() >= 2;
    if (isFiltered && value != condition[0]) return false;

    AddSaturating(info.Value, isFiltered ? exValue : value);
    if (info.Value < condition.at(isFiltered ? 1 : 0)) return false;
    info.Status = TaskInfo::kDone;
    return true;
}

bool Data::FinishTask(int taskId) {
    auto entry = Tasks()._TaskDict.find(taskId);
    const bool isDone = entry != Tasks()._TaskDict.end() && entry->second.Status == TaskInfo::kDone;
    if (isDone) {
        // Marked before anything is paid, so a second claim of the same task finds it no longer
        // done, and the red dot check inside `AddTaskScore` does not count it.
        entry.value().Status = TaskInfo::kClaimed;
        const DailyTask& row = GetTaskCfg(entry->second);
        AddTaskScore(row.TaskPointAward);
        GetAward(GetTaskReward(row));
    }
    CheckTaskRed();
    return isDone;
}

int Data::TaskCurPoint() {
    return UserData().TaskData.TaskScore;
}

int Data::TaskAllPoint() {
    return Tasks().TaskAllPoint;
}

int Data::TaskStage() {
    return Tasks().TaskStage;
}

void Data::AddTaskScore(int point) {
    AddSaturating(UserData().TaskData.TaskScore, point);
    UpdateTaskStage();
}

void Data::UpdateTaskStage() {
    const std::vector<TaskRewardStage>& stages = Config::TaskRewardStageList();
    // The index of the first stage still out of reach equals the number of stages reached,
    // provided the scores ascend. With stages at 20, 40 and 60, 45 points give 2; from 60 points
    // on, the search ends at the list's end and gives 3.
    const auto ahead =
        std::ranges::find_if(stages, [](const auto& stage) { return stage.Score > TaskCurPoint(); });
    Tasks().TaskStage = static_cast<int>(ahead - stages.begin());
    CheckTaskRed();
}

bool Data::HasFinishStage(int stage) {
    return UserData().TaskData.TaskRewardStage >= stage;
}

std::optional<std::vector<Reward>> Data::FinshStageTask(int stage) {
    if (TaskStage() < stage) return std::nullopt;
    std::vector<Reward> paid;
    // A reference into the record, so the loop itself books the claims. With three stages reached
    // and one claimed, it pays indices 1 and 2 and leaves the count at 3. When all are claimed
    // already, the result is an empty list, not `nullopt`.
    int& claimed = UserData().TaskData.TaskRewardStage;
    for (; claimed < TaskStage(); ++claimed) paid.push_back(Config::TaskRewardStageList().at(claimed).Reward);
    GetAward(paid);
    CheckTaskRed();
    return paid;
}

void Data::CheckTaskRed() {
    const bool hasDoneTask = std::ranges::any_of(
        Tasks()._TaskDict, [](const auto& entry) { return entry.second.Status == TaskInfo::kDone; });
    // The second part asks whether more stages are reached than claimed. With none reached it
    // compares 0 with 0, and the dot stays off.
    ReddotMananger::Instance().ChangeValue(kTaskRedKey, hasDoneTask || !HasFinishStage(TaskStage()) ? 1 : 0);
}

bool Data::HasLastDayReward() {
    return !Tasks().rewards.empty();
}

std::vector<Reward> Data::GetLastDayReward() {
    return ValuesOf(Tasks().rewards);
}

void Data::FinishLastDayReward() {
    // Pays from a copy of the sums; clearing them afterwards makes a second call pay nothing.
    GetAward(GetLastDayReward());
    Tasks().rewards.clear();
}

}  // namespace Game
