/*
 * Draws the calendar from the saved sign-in data and pays out a day's gold. Both buttons end in
 * `Sign`, the second one after a video, and `Refresh` then redraws everything from the saved data.
 * The same redraw follows a change of day while the panel is open.
 */
#include "Scripts/SmallGame/Display/Panel/Dialog/SignPanel.h"

#include "FrameWork/Runtime/UI/Widgets.h"
#include "FrameWork/Runtime/UI/XButton.h"
#include "Scripts/Ads/AdManager.h"
#include "Scripts/Data/Data.h"
#include "Scripts/SmallGame/Display/Panel/AutoTipPanel.h"
#include "Scripts/TimeUtil.h"
#include "platform/core/text/NumberText.h"

namespace Game {

using namespace platform;

void SignPanel::OnInit() {
    BasePanel::OnInit();
    BindButton("F_CloseBtn", {this, &SignPanel::OnClickCloseBtn});
    _ItemGroup.Init(GetFObject("F_ItemContent"), true);
    _SignBtn = BindButton("F_Btn", {this, &SignPanel::OnSignBtnClick});
    _DoubleSignBtn = BindButton("F_DoubleBtn", {this, &SignPanel::OnDoubleBtnClick});
    Refresh();
    SubEvent<DayRefreshEvent>({this, &SignPanel::OnDayRefresh});
}

void SignPanel::Refresh() {
    const SignData& saved = Data::UserData().SignData;
    _HasSign = TimeUtil::SameDay(saved.LastSignTime, TimeUtil::GetStoredTimeStamp());
    if (_HasSign) {
        // The saved value counts signed days, while `_SignDay` is an index. With 3 saved, index 2
        // is shown if today is signed, otherwise index 3, the next one. A full cycle starts over
        // at 0 on the next day.
        _SignDay = saved.SignDay - 1;
    } else {
        _SignDay = saved.SignDay >= SignData::kCycleDays ? 0 : saved.SignDay;
    }

    _SignBtn->Object().SetActive(!_HasSign);
    _DoubleSignBtn->Object().SetActive(!_HasSign);
    GetFObject("F_SignTip")->SetActive(_HasSign);
    _ItemGroup.Refresh(static_cast<int>(signReward.size()), {this, &SignPanel::RenderItem});
}

void SignPanel::RenderItem(int index, FUniversalPanel& item) {
    // Grey marks the days already paid: at index 2 these are 0 and 1, and also 2 once today is
    // signed.
    item.GetFObject("S_Grey")->SetActive(index < _SignDay || (index == _SignDay && _HasSign));
    item.GetFObject("S_Select")->SetActive(index == _SignDay);
    item.GetFObject<XText>("S_Num")->SetText(NumberText::Write(signReward.at(index)));
}

void SignPanel::OnSignBtnClick() {
    Sign(signReward.at(_SignDay));
}

void SignPanel::OnDoubleBtnClick() {
    AdManager::ShowAd({this, &SignPanel::OnAdResult});
}

void SignPanel::OnAdResult(bool ret) {
    // The day is read when the video ends, not at the click. At index 2 this pays 2 × 35 = 70.
    if (ret) Sign(2 * signReward.at(_SignDay));
}

void SignPanel::Sign(int num) {
    // Has to come before the payment: if it refuses, nothing is shown or paid.
    if (!Data::Sign()) return;
    const Reward reward{Reward::kGold, num};
    AutoTipPanel::ShowReward(reward);
    Data::GetAward(reward);
    Data::TriggerTask(cfg::task::EConditionType::SignDay, 1);
    Refresh();
}

}  // namespace Game
