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
    // The width of "F_Slider" in the template, along which the chests are placed.
    float _SliderWidth = 522;
};

}  // namespace Game
