#pragma once

#include "FrameWork/Runtime/UI/BasePanel.h"
#include "platform/core/Task.h"

namespace platform {
class Label;
}

namespace Game {

// The home screen between battles: the player's balances, the way to every other panel, and the button
// that starts the level already built behind it.
class MainPanel : public BasePanel {
public:
    void OnInit() override;
    void RefreshRes();

private:
    void BindButtons();
    void ShowWhatTheLevelAllows();
    void OnPlayerResChange(PlayerResChangeEvent) { RefreshRes(); }
    platform::Routine EnergyTimeDown();

    static void OnClickStartBtn();
    static void OnClickTaskBtn();
    static void OnClickSignBtn();
    static void OnClickShopBtn();
    static void OnClickSkillBtn();
    static void OnClickSettingBtn();
    static void OnGoldAddBtnClick();
    static void OnEnergyBtnClick();
    static void OnDiamondBtnClick();
    // These two lead nowhere yet, and the template hides their buttons.
    static void OnClickSpinnerBtn() {}
    static void OnClickOnlineBtn() {}

    platform::Ref<platform::Label> _GoldNum;
    platform::Ref<platform::Label> _DiamondNum;
    platform::Ref<platform::Label> _EnergyNum;
    platform::Ref<platform::Label> _EnergyTimeTxt;
};

}  // namespace Game
