#pragma once

#include "FrameWork/Runtime/UI/BasePanel.h"

namespace platform {
class Label;
}

namespace Game {

// What lies over a running battle: the level and the win streak, the skill bar, and the buttons for the
// settings and the speed.
class GamePanel : public BasePanel {
public:
    void OnInit() override;
    // Brings the level and the streak up to date.
    void Refresh();

private:
    static void OnClickSettingBtn();
    void OnClickSpeedBtn();
    void ShowSpeed();

    platform::Ref<XButton> _SpeedBtn;
    platform::Ref<platform::Label> _LevelTxt;
    platform::Ref<platform::Label> _WinTxt;
};

}  // namespace Game
