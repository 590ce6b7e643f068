#pragma once

#include "FrameWork/Runtime/UI/BasePanel.h"

namespace SmallGame {
class SmallGameSkillItem;
}

namespace Game {

class XText;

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

    platform::Ref<SmallGame::SmallGameSkillItem> _SkillItem;
    platform::Ref<XButton> _SettingBtn;
    platform::Ref<XButton> _SpeedBtn;
    platform::Ref<XText> _LevelTxt;
    platform::Ref<XText> _WinTxt;
};

}  // namespace Game
