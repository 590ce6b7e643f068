#pragma once

#include "FrameWork/Runtime/UI/BasePanel.h"
#include "platform/core/routines/Task.h"

namespace Game {

class XText;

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

    platform::Ref<XButton> _StartBtn;
    platform::Ref<XButton> _TaskBtn;
    platform::Ref<XButton> _SignBtn;
    platform::Ref<XButton> _ShopBtn;
    platform::Ref<XButton> _SkillBtn;
    platform::Ref<XButton> _SettingBtn;
    platform::Ref<XButton> _GoldAddBtn;
    platform::Ref<XButton> _EnergyAddBtn;
    platform::Ref<XButton> _DiamondBtn;
    platform::Ref<XButton> _SpinnerBtn;
    platform::Ref<XButton> _OnlineBtn;

    platform::Ref<XText> _GoldNum;
    platform::Ref<XText> _DiamondNum;
    platform::Ref<XText> _EnergyNum;
    platform::Ref<XText> _CostEnergyTxt;
    platform::Ref<XText> _NoMoreTxt;
    platform::Ref<XText> _EnergyTimeTxt;
};

}  // namespace Game
