#pragma once

#include <cstdint>

#include "FrameWork/Runtime/UI/BasePanel.h"
#include "platform/core/routines/Task.h"

namespace Game {

class XImage;
class XText;

// Offers gold or energy for watching a video. The two share one daily limit and, once the day's first few
// videos are used, one cool-down.
class MoreResourcePanel : public BasePanel {
public:
    // Opens the panel for gold or energy, by item id. The caller does not wait.
    static void ShowGetRes(int resourceId);

    void OnInit() override;
    void SetInfo(int resourceId);
    // Pays the reward and closes, if the video was watched.
    void OnVideoResult(bool ret);

private:
    void RefreshView();
    platform::Routine TimeCountDown();
    void OnClickVideoBtn();
    void OnClickCloseBtn() { CloseSelf(); }

    // In seconds; 0 or less once it is over.
    std::int64_t CoolDownLeft() const;
    bool MustWait() const;

    int _ResourceId = 0;
    int _RewardNum = 0;
    int _LastAdTime = 0;
    platform::Ref<XButton> _VideoBtn;
    platform::Ref<XText> _TitleTxt;
    platform::Ref<XImage> _Icon;
    platform::Ref<XText> _Num;
    platform::Ref<XText> _Tip;
};

}  // namespace Game
