/*
 * Opens on one resource, shows how many videos are left today and lets the player watch one for a
 * fixed amount. `SetInfo` picks the texts and the amount, and `RefreshView` derives the button's
 * state from the user data. During a cool-down a routine counts on the button and then calls
 * `RefreshView` again. A watched video ends in `OnVideoResult`, which pays and updates the counts
 * that the next opening reads.
 */
#include "Scripts/SmallGame/Display/Panel/Dialog/MoreResourcePanel.h"

#include <fmt/format.h>

#include "FrameWork/Runtime/Resource/ResLoader.h"
#include "FrameWork/Runtime/UI/UIManager.h"
#include "FrameWork/Runtime/UI/Widgets.h"
#include "FrameWork/Runtime/UI/XButton.h"
#include "Scripts/Ads/AdManager.h"
#include "Scripts/Config/Config.h"
#include "Scripts/Data/Data.h"
#include "Scripts/Data/Saturate.h"
#include "Scripts/SmallGame/Display/Panel/AutoTipPanel.h"
#include "Scripts/SmallGame/Display/Panel/Countdown.h"
#include "Scripts/SmallGame/Display/Panel/PanelSprites.h"
#include "Scripts/TimeUtil.h"

namespace Game {

using namespace platform;

namespace {

constexpr int kGoldPerVideo = 50;
constexpr int kEnergyPerVideo = 5;

}  // namespace

void MoreResourcePanel::ShowGetRes(int resourceId) {
    UIManager::Instance().Open(&MoreResourcePanel::SetInfo, resourceId);
}

void MoreResourcePanel::OnInit() {
    BasePanel::OnInit();
    BindButton("F_CloseBtn", {this, &MoreResourcePanel::OnClickCloseBtn});
    _VideoBtn = BindButton("F_VideoBtn", {this, &MoreResourcePanel::OnClickVideoBtn});
    _TitleTxt = GetFObject<XText>("F_Title");
    _Icon = GetFObject<XImage>("F_Icon");
    _Num = GetFObject<XText>("F_Num");
    _Tip = GetFObject<XText>("F_FreeTip");
}

// Expects the id of gold or energy; for another id the title, icon and amount stay as they were.
void MoreResourcePanel::SetInfo(int resourceId) {
    _ResourceId = resourceId;
    if (resourceId == Reward::kEnergy) {
        _TitleTxt->SetText("获得体力");
        ResLoader::SwitchSprite(_Icon, PanelSprites::kItem, Config::Table().TbItem().Get(resourceId).IconRes);
        _RewardNum = kEnergyPerVideo;
    } else if (resourceId == Reward::kGold) {
        _TitleTxt->SetText("获得金币");
        ResLoader::SwitchSprite(_Icon, PanelSprites::kGeneral, "Icon_Golds");
        _RewardNum = kGoldPerVideo;
    }
    RefreshView();
}

void MoreResourcePanel::RefreshView() {
    // `CoolDownLeft` works on this copy, so it is taken before `MustWait` is asked.
    _LastAdTime = Data::UserData().LastAdTime;
    const int left = Config::GoldAdLimitCount() - Data::UserData().TodayGoldAdCount;
    _Num->SetText(fmt::format("×{}", _RewardNum));
    _Tip->SetText(fmt::format("每日限购{}/{}", left, Config::GoldAdLimitCount()));

    const bool isReady = left > 0 && !MustWait();
    // With no videos left the button disappears; during a cool-down it stays visible, but grey and
    // without effect.
    _VideoBtn->Object().SetActive(left > 0);
    _VideoBtn->Interactable = isReady;
    _VideoBtn->Text->SetText("免费领取");
    ResLoader::SwitchSprite(_VideoBtn->GetComponent<Image>(), PanelSprites::kButton,
                            isReady ? PanelSprites::kBlueButton : PanelSprites::kGrayButton);
    if (left > 0 && !isReady) StartRoutine(TimeCountDown());
}

Routine MoreResourcePanel::TimeCountDown() {
    // The rest is worked out from the clock on each pass and not counted down, so late or uneven
    // waits add up to no error.
    for (std::int64_t left = CoolDownLeft(); left > 0; left = CoolDownLeft()) {
        _VideoBtn->Text->SetText(fmt::format("{}s", left));
        co_await WaitSeconds(kCountdownInterval);
    }
    // Brings back the button's caption, colour and effect after the countdown has overwritten the
    // caption.
    RefreshView();
}

void MoreResourcePanel::OnClickVideoBtn() {
    if (!MustWait()) AdManager::ShowAd({this, &MoreResourcePanel::OnVideoResult});
}

void MoreResourcePanel::OnVideoResult(bool ret) {
    // A video that was not completed changes nothing, and the panel stays open for another try.
    if (!ret) return;
    CloseSelf();
    const Reward reward{_ResourceId, _RewardNum};
    AutoTipPanel::ShowReward(reward);
    // The payment brings a save forward, which also stores the counts below.
    Data::GetAward(reward);

    UserData& record = Data::UserData();
    record.LastAdTime = TimeUtil::GetStoredTimeStamp();
    AddSaturating(record.TodayGoldAdCount, 1);
    AddSaturating(record.AllAdCount, 1);
}

std::int64_t MoreResourcePanel::CoolDownLeft() const {
    // With a cool-down of 60 and a video 45 seconds ago, 15 seconds are left.
    return Config::GoldAdCd() - (TimeUtil::GetTimeStamp() - _LastAdTime);
}

bool MoreResourcePanel::MustWait() const {
    // With a free count of 3, the counts 0, 1 and 2 never wait; from the third watched video on,
    // the cool-down applies.
    return Data::UserData().TodayGoldAdCount >= Config::GoldAdFreeCount() && CoolDownLeft() > 0;
}

}  // namespace Game
