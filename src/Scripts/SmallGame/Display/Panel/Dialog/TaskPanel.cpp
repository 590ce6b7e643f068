/*
 * Fills the daily task dialog from `Data` and `Config`, and passes the player's claims back to
 * `Data`. Each refresh hands a count to a group, whose render callback then fills one item per
 * index. `_Datas` is the list that the task rows index, so it has to be replaced before their
 * group is refreshed. After a successful task claim, or any try at a chest, the panel redraws from
 * what `Data` then holds. A routine rewrites the time left beside all this.
 */
#include "Scripts/SmallGame/Display/Panel/Dialog/TaskPanel.h"

#include <optional>

#include <fmt/format.h>

#include "FrameWork/Runtime/Resource/ResLoader.h"
#include "FrameWork/Runtime/UI/Widgets.h"
#include "FrameWork/Runtime/UI/XButton.h"
#include "Scripts/Config/Config.h"
#include "Scripts/Data/Data.h"
#include "Scripts/SmallGame/Display/Panel/AutoTipPanel.h"
#include "Scripts/SmallGame/Display/Panel/Countdown.h"
#include "Scripts/SmallGame/Display/Panel/PanelSprites.h"
#include "Scripts/TimeUtil.h"
#include "platform/core/text/NumberText.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/widgets/Slider.h"

namespace Game {

using namespace platform;

namespace {

// Keeps the last chest from hanging over the end of the slider.
constexpr float kLastChestInset = 30;

// A whole of zero or less gives 0 instead of a division by zero. The result is not clamped: 3 of 4
// gives 0.75, and 5 of 4 gives 1.25.
float Fraction(int part, int whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

void ShowProgress(const TaskInfo& task, const cfg::task::DailyTask& row, FUniversalPanel& item) {
    // The target is the second condition value if there are several, otherwise the first: {5, 10}
    // gives 10 and {3} gives 3. The row needs at least one value.
    const int target = row.TaskConditionValue.at(row.TaskConditionValue.size() > 1 ? 1 : 0);
    // An online-time task does not count its seconds: its value is 1 once they are up.
    const bool isTimeUp = row.TaskConditionType == cfg::task::EConditionType::DurationOnline &&
                          task.Status != TaskInfo::kRunning;
    // With a target of 600, a time task whose status is no longer running reads "600/600" with a
    // full slider, where its own value would read "1/600".
    const int value = isTimeUp ? target : task.Value;
    item.GetFObject<Slider>("S_Slider")->SetValue(Fraction(value, target));
    item.GetFObject<XText>("S_SliderValue")->SetText(fmt::format("{}/{}", value, target));
}

void ShowAwards(const cfg::task::DailyTask& row, FUniversalPanel& item) {
    // The row has room for one item, so only the first reward is drawn, while the popup after a
    // claim gets the whole list. The list must not be empty here.
    const Reward award = Data::GetTaskReward(row).front();
    ResLoader::SwitchSprite(item.GetFObject<XImage>("S_RewardIcon1"), PanelSprites::kItem,
                            Config::Table().TbItem().Get(award.Id).IconRes);
    item.GetFObject<XText>("S_RewardTxt1")->SetText(NumberText::Write(award.Num));
    item.GetFObject<XText>("S_RewardTxt2")->SetText(NumberText::Write(row.TaskPointAward));
}

// Only a claimed task disables its button. A running one stays pressable, because it may have been
// completed since the row was drawn, and `ClaimTask` lets `Data` decide.
void ShowStatus(int status, XButton& button) {
    const bool canClaim = status == TaskInfo::kDone;
    ResLoader::SwitchSprite(button.GetComponent<Image>(), PanelSprites::kButton,
                            canClaim ? PanelSprites::kOrangeButton : PanelSprites::kBlueButton);
    button.Interactable = status != TaskInfo::kClaimed;
    button.Text->SetText(canClaim ? "领取" : status == TaskInfo::kRunning ? "未完成" : "已完成");
}

}  // namespace

// Leaves out the larger units while they are zero: 59 shows seconds only, 125 shows 2 minutes and
// 5 seconds, and 3725 shows 1 hour, 2 minutes and 5 seconds.
std::string TaskPanel::ToTimeString(int time) {
    const int hours = time / 3600;
    const int minutes = time % 3600 / 60;
    const int seconds = time % 60;
    if (time < 60) return fmt::format("{}秒后刷新", seconds);
    if (time < 3600) return fmt::format("{}分{}秒后刷新", minutes, seconds);
    return fmt::format("{}时{}分{}秒后刷新", hours, minutes, seconds);
}

void TaskPanel::OnInit() {
    BasePanel::OnInit();
    BindButton("F_CloseBtn", {this, &TaskPanel::OnClickCloseBtn});
    _TaskGroup.Init(GetFObject<FUniversalPanel>("F_TaskItem"), {this, &TaskPanel::RenderTaskItem}, 0);
    _RewardGroup.Init(GetFObject<FUniversalPanel>("F_RewardItem"), {this, &TaskPanel::RenderRewardItem}, 0);
    _TimeTxt = GetFObject<XText>("F_Time");
    _TaskScoreTxt = GetFObject<XText>("F_TaskScore");
    _RewardSlider = GetFObject<Slider>("F_Slider");
    // The routine and `Refresh` write to the widgets looked up above, so both must come after the
    // lookups.
    StartRoutine(TimeDown());
    Refresh();
    SubEvent<DayRefreshEvent>({this, &TaskPanel::OnDayRefresh});
}

void TaskPanel::Refresh() {
    RefreshTask();
    RefershTaskSlider();
}

void TaskPanel::RefreshTask() {
    // The new list is stored first, since `RenderTaskItem` reads it by index for as many rows as
    // the group is given.
    _Datas = Data::GetTaskList();
    _TaskGroup.Refresh(static_cast<int>(_Datas.size()));
}

// Kept apart from `RefreshTask` so that claiming a chest can redraw the points and chests without
// fetching the tasks again.
void TaskPanel::RefershTaskSlider() {
    _RewardSlider->SetValue(Fraction(Data::TaskCurPoint(), Data::TaskAllPoint()));
    _TaskScoreTxt->SetText(NumberText::Write(Data::TaskCurPoint()));
    _RewardGroup.Refresh(static_cast<int>(Config::TaskRewardStageList().size()));
}

void TaskPanel::RenderTaskItem(int index, FUniversalPanel& item) {
    const TaskInfo& task = _Datas.at(index);
    const cfg::task::DailyTask& row = Data::GetTaskCfg(task);
    item.GetFObject<XText>("S_Title")->SetText(row.TaskDesc);
    ShowProgress(task, row, item);
    ShowAwards(row, item);

    const Ref<XButton> button = item.GetFObject<XButton>("S_Btn");
    ShowStatus(task.Status, *button);
    // The handler keeps the task's id and not the reference, which would dangle once `RefreshTask`
    // replaces `_Datas`.
    button->ClickEvent = {this, [this, taskId = task.TaskId] { ClaimTask(taskId); }};
}

void TaskPanel::RenderRewardItem(int index, FUniversalPanel& item) {
    const int score = Config::TaskRewardStageList().at(index).Score;
    const float inset = score == Data::TaskAllPoint() ? kLastChestInset : 0;
    // Positions count from the middle of the slider. With a width of 522 and 100 points in all, a
    // score of 25 lands at -130.5, 50 at 0, and 100 at 261 less the inset, which is 231.
    const float x = _SliderWidth * Fraction(score, Data::TaskAllPoint()) - _SliderWidth / 2 - inset;
    item.GetComponent<UiRect>()->SetAnchoredPosition({x, 0});

    // Stages count from 1, while the group's indices count from 0.
    const int stage = index + 1;
    const bool isTaken = Data::HasFinishStage(stage);
    const bool canTake = !isTaken && Data::TaskStage() >= stage;
    item.GetFObject("S_Glow")->SetActive(canTake);
    ResLoader::SwitchSprite(item.GetComponent<Image>(), PanelSprites::kGeneral,
                            isTaken ? "Icon_Chest_Open" : "Icon_Chest");
    item.GetFObject<XText>("S_Txt")->SetText(NumberText::Write(score));
    // A chest that cannot be taken gets an empty handler, which also clears the one left from an
    // earlier drawing of the same item.
    item.GetComponent<XButton>()->ClickEvent =
        canTake ? Delegate<>(this, [this, stage] { ClaimStage(stage); }) : nullptr;
}

// Writes the time before the first wait, so the text is not left stale for an interval. The loop
// has no end of its own.
Routine TaskPanel::TimeDown() {
    while (true) {
        TimeCountDown();
        co_await WaitSeconds(kCountdownInterval);
    }
}

void TaskPanel::TimeCountDown() {
    _TimeTxt->SetText(ToTimeString(TimeUtil::GetDayLeftTime()));
}

// `Data` judges the task as it is now, which may be further than when its row was drawn.
void TaskPanel::ClaimTask(int taskId) {
    // A refused claim changes nothing on screen: no popup and no redraw.
    if (!Data::FinishTask(taskId)) return;
    AutoTipPanel::ShowReward(Data::GetTaskReward(Config::Table().TbDailyTask().Get(taskId)));
    Refresh();
}

void TaskPanel::ClaimStage(int stage) {
    // An empty result means that the stage paid nothing. The chests are redrawn either way, and
    // only the popup depends on it.
    const std::optional<std::vector<Reward>> rewards = Data::FinshStageTask(stage);
    RefershTaskSlider();
    if (rewards) AutoTipPanel::ShowReward(*rewards);
}

}  // namespace Game
