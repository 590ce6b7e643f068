/*
 * Shows how a battle ended, pays for a win and leads on to the next battle or the menu.
 * `SetResult` needs the texts that `OnInit` looks up, and sets the amount that the two reward
 * buttons pay. Both of those end in `GetReward`, which goes back to the menu.
 */
#include "Scripts/SmallGame/Display/Panel/ResultPanel.h"

#include <cstdint>

#include <fmt/format.h>

#include "FrameWork/Runtime/Audio.h"
#include "FrameWork/Runtime/UI/UIManager.h"
#include "FrameWork/Runtime/UI/Widgets.h"
#include "Scripts/Ads/AdManager.h"
#include "Scripts/Client.h"
#include "Scripts/Data/Data.h"
#include "Scripts/Data/Saturate.h"
#include "Scripts/SmallGame/Display/Panel/AutoTipPanel.h"
#include "Scripts/SmallGame/Display/Panel/GamePanel.h"
#include "Scripts/SmallGame/Display/Panel/MainPanel.h"

namespace Game {

using namespace platform;

namespace {

constexpr int kBaseGold = 10;
// One bonus gold for every three counted wins, rounded down. With the extra win that `SetResult`
// adds, a streak of 1 gives 0, 2 gives 1 and 5 gives 2.
constexpr int kWinsPerBonusGold = 3;

}  // namespace

void ResultPanel::OnInit() {
    BasePanel::OnInit();
    _DoubleBtn = BindButton("F_DoubleBtn", {this, &ResultPanel::OnClickDoubleBtn});
    _ComfirmBtn = BindButton("F_ComfirmBtn", {this, &ResultPanel::OnClickComfirmBtn});
    _ReplayBtn = BindButton("F_ReplayBtn", {this, &ResultPanel::OnClickReplayBtn});
    _BackBtn = BindButton("F_BackBtn", {this, &ResultPanel::OnClickBackBtn});
    _GoldTxt = GetFObject<XText>("F_GoldNum");
    _WinGoldTxt = GetFObject<XText>("F_WinGoldNum");
}

void ResultPanel::SetResult(bool isSuccess) {
    GetFObject("F_Success")->SetActive(isSuccess);
    GetFObject("F_Faild")->SetActive(!isSuccess);
    // A loss leaves the reward untouched, at its initial 0 for a new panel.
    if (!isSuccess) return;

    Audio::Instance()->PlaySound("Sound/Success");
    // The bonus counts one win ahead, so it begins with the second in a row.
    const int bonus = Saturate((std::int64_t{Data::UserData().SuccessCount} + 1) / kWinsPerBonusGold);
    _GoldTxt->SetText(fmt::format("+{0}", kBaseGold));
    _WinGoldTxt->SetText(fmt::format("+{0}", bonus));
    GetFObject("F_WinGold")->SetActive(bonus > 0);
    _GoldReward = kBaseGold + bonus;
}

// Going back closes this panel, so it comes last, after the popup and the payment.
void ResultPanel::GetReward(int num) {
    const Reward gold{Reward::kGold, num};
    AutoTipPanel::ShowReward(gold);
    Data::GetAward(gold);
    OnClickBackBtn();
}

void ResultPanel::OnClickDoubleBtn() {
    AdManager::ShowAd({this, &ResultPanel::OnVideoResult});
}

void ResultPanel::OnVideoResult(bool isWatched) {
    // If the video was not watched, nothing is paid and the panel stays open, so the plain reward
    // can still be taken.
    if (isWatched) GetReward(2 * _GoldReward);
}

void ResultPanel::OnClickReplayBtn() {
    // With no level left to play, a replay turns into a return to the menu.
    if (!Client::HasLevelToPlay()) return OnClickBackBtn();
    CloseSelf();
    Client::Instance()->PlayGame();
    // The HUD stays open through a replay, and would go on showing the level and streak of the battle before.
    if (const Ref<GamePanel> hud = UIManager::Instance().Get<GamePanel>()) hud->Refresh();
}

void ResultPanel::OnClickBackBtn() {
    CloseSelf();
    UIManager::Instance().Close<GamePanel>();
    UIManager::Instance().Open<MainPanel>();
    // Loads the current level so that it stands ready behind the menu.
    Client::Instance()->LoadCurLevel();
}

}  // namespace Game
