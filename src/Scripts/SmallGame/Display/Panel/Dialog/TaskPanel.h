#pragma once

#include <string>
#include <vector>

#include "FrameWork/Runtime/UI/BasePanel.h"
#include "FrameWork/Runtime/UI/XGroup.h"
#include "Scripts/Data/UserData.h"
#include "platform/core/routines/Task.h"

namespace platform {
class Slider;
}

namespace Game {

class XText;

// Shows today's tasks with their claim buttons, today's points with the stage chests along them, and the
// time left until both start over. The rules are `Data`'s.
class TaskPanel : public BasePanel {
public:
    static std::string ToTimeString(int time);

    void OnInit() override;
    void Refresh();

private:
    void RefreshTask();
    // How far along the bar a count of points stands, as a share of its length. The last chest stands
    // where the bar's rounded end begins, so that it and its score keep to the straight part, and the others
    // at their share of the way there. The fill keeps to this scale, so that it reaches a chest just as its
    // score is made, and fills the bar only once all the points are.
    float PlaceOnBar(int points) const;
    void RefershTaskSlider();
    void RenderTaskItem(int index, FUniversalPanel& item);
    void RenderRewardItem(int index, FUniversalPanel& item);
    platform::Routine TimeDown();
    void TimeCountDown();
    void OnClickCloseBtn() { CloseSelf(); }
    void OnDayRefresh(DayRefreshEvent) { Refresh(); }

    void ClaimTask(int taskId);
    void ClaimStage(int stage);

    std::vector<TaskInfo> _Datas;
    XGroup<FUniversalPanel> _TaskGroup;
    XGroup<FUniversalPanel> _RewardGroup;
    platform::Ref<XText> _TimeTxt;
    platform::Ref<XText> _TaskScoreTxt;
    platform::Ref<platform::Slider> _RewardSlider;
    float _ChestWidth = 0;
};

}  // namespace Game
