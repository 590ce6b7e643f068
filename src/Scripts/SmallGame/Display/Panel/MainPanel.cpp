/*
 * Runs the home screen: it shows the balances, opens the other panels and starts a battle.
 * `OnInit` binds the buttons and texts first, since the later steps write to them. After that the
 * balances follow the resource event, while a routine keeps the energy countdown. Starting a
 * battle goes through a free routine that does not depend on this panel, because it closes the
 * panel as its first step.
 */
#include "Scripts/SmallGame/Display/Panel/MainPanel.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "FrameWork/Runtime/Audio.h"
#include "FrameWork/Runtime/UI/UIManager.h"
#include "FrameWork/Runtime/UI/Widgets.h"
#include "FrameWork/Runtime/UI/XButton.h"
#include "Scripts/Client.h"
#include "Scripts/Config/Config.h"
#include "Scripts/Data/Data.h"
#include "Scripts/GameManager.h"
#include "Scripts/SmallGame/Display/Panel/AutoTipPanel.h"
#include "Scripts/SmallGame/Display/Panel/Countdown.h"
#include "Scripts/SmallGame/Display/Panel/Dialog/MoreResourcePanel.h"
#include "Scripts/SmallGame/Display/Panel/Dialog/SettingPanel.h"
#include "Scripts/SmallGame/Display/Panel/Dialog/ShopPanel.h"
#include "Scripts/SmallGame/Display/Panel/Dialog/SignPanel.h"
#include "Scripts/SmallGame/Display/Panel/Dialog/SkillPanel.h"
#include "Scripts/SmallGame/Display/Panel/Dialog/TaskPanel.h"
#include "Scripts/SmallGame/Display/Panel/GamePanel.h"
#include "Scripts/TimeUtil.h"
#include "platform/core/text/NumberText.h"

namespace Game {

using namespace platform;

namespace {

// Battles below the configured level are free, so the start button and the cost text both ask
// here.
bool BattleCostsEnergy() {
    return Data::UserData().Level >= Config::EnergyStartLevel();
}

std::string TimeToNextEnergy() {
    // Widened before the addition, so that the sum is made in 64 bits.
    const std::int64_t due = std::int64_t{Data::UserData().EnergyTime} + Config::EnergyRecoverTime();
    // After a jump of the clock the point is overdue until the game clock's next steps.
    const std::int64_t left = std::max<std::int64_t>(due - TimeUtil::GetTimeStamp(), 0);
    // Hours, minutes and seconds, each padded to two digits: 3725 seconds left gives "01:02:05".
    return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

// The battle starts only once `Show` has finished, so its display is up before `StartGame` runs.
Routine EnterBattle() {
    UIManager::Instance().Close<MainPanel>();
    co_await UIManager::Instance().Show<GamePanel>();
    Client::Instance()->StartGame();
}

}  // namespace

void MainPanel::OnInit() {
    BasePanel::OnInit();
    Audio::Instance()->PlayMusic("Sound/Main", 1);
    // `ShowWhatTheLevelAllows` switches the start and skill buttons on and off, so they have to be
    // bound before it.
    BindButtons();
    _GoldNum = GetFObject<XText>("F_GoldNum");
    _DiamondNum = GetFObject<XText>("F_DiamondNum");
    _EnergyNum = GetFObject<XText>("F_EnergyNum");
    _CostEnergyTxt = GetFObject<XText>("F_EnergyCost");
    _NoMoreTxt = GetFObject<XText>("F_NoMore");
    _EnergyTimeTxt = GetFObject<XText>("F_EnergyTime");

    ShowWhatTheLevelAllows();
    RefreshRes();
    StartRoutine(EnergyTimeDown());
    // Keeps the balances right while the menu is open, for instance when a dialog above it pays
    // out or spends.
    SubEvent<PlayerResChangeEvent>({this, &MainPanel::OnPlayerResChange});
}

void MainPanel::RefreshRes() {
    const UserData& record = Data::UserData();
    _GoldNum->SetText(NumberText::Write(record.Gold));
    _DiamondNum->SetText(NumberText::Write(record.Diamond));
    _EnergyNum->SetText(NumberText::Write(record.Energy));
}

void MainPanel::BindButtons() {
    _StartBtn = BindButton("F_StartBtn", &OnClickStartBtn);
    _TaskBtn = BindButton("F_TaskBtn", &OnClickTaskBtn);
    _SignBtn = BindButton("F_SignBtn", &OnClickSignBtn);
    _ShopBtn = BindButton("F_ShopBtn", &OnClickShopBtn);
    _SkillBtn = BindButton("F_SkillBtn", &OnClickSkillBtn);
    _SettingBtn = BindButton("F_SettingBtn", &OnClickSettingBtn);
    _GoldAddBtn = BindButton("F_Gold", &OnGoldAddBtnClick);
    _EnergyAddBtn = BindButton("F_Energy", &OnEnergyBtnClick);
    _DiamondBtn = BindButton("F_Diamond", &OnDiamondBtnClick);
    _SpinnerBtn = BindButton("F_SpinnerBtn", &OnClickSpinnerBtn);
    _OnlineBtn = BindButton("F_OnlineBtn", &OnClickOnlineBtn);
}

// The start button and the notice that no level is left exclude each other. This runs only from
// `OnInit`, so a change of level shows when the panel is next initialised.
void MainPanel::ShowWhatTheLevelAllows() {
    const bool hasLevel = Client::HasLevelToPlay();
    _CostEnergyTxt->Object().SetActive(BattleCostsEnergy());
    _NoMoreTxt->Object().SetActive(!hasLevel);
    _StartBtn->Object().SetActive(hasLevel);
    _SkillBtn->Object().SetActive(Data::UserData().Level >= Config::SkillUnlockLevel());
}

// `GameManager` says on each pass whether a point of energy is on its way. If none is, the
// countdown is hidden and its text left alone. The first pass comes before any wait.
Routine MainPanel::EnergyTimeDown() {
    while (true) {
        const bool isCounting = GameManager::Instance()->EnergyTimeDown();
        _EnergyTimeTxt->Object().SetActive(isCounting);
        if (isCounting) _EnergyTimeTxt->SetText(TimeToNextEnergy());
        co_await WaitSeconds(kCountdownInterval);
    }
}

void MainPanel::OnClickStartBtn() {
    // Without energy the player is sent to the panel for getting more, but only from the level at
    // which battles cost any. This is just a check: no energy is taken here.
    if (BattleCostsEnergy() && Data::UserData().Energy <= 0)
        return MoreResourcePanel::ShowGetRes(Reward::kEnergy);
    // The flow outlives the menu that it closes.
    Routines::Start(Routines::ProgramOwner(), EnterBattle());
}

void MainPanel::OnClickTaskBtn() {
    UIManager::Instance().Open<TaskPanel>();
}

void MainPanel::OnClickSignBtn() {
    UIManager::Instance().Open<SignPanel>();
}

void MainPanel::OnClickShopBtn() {
    UIManager::Instance().Open<ShopPanel>();
}

void MainPanel::OnClickSkillBtn() {
    UIManager::Instance().Open<SkillPanel>();
}

void MainPanel::OnClickSettingBtn() {
    UIManager::Instance().Open<SettingPanel>();
}

void MainPanel::OnGoldAddBtnClick() {
    MoreResourcePanel::ShowGetRes(Reward::kGold);
}

void MainPanel::OnEnergyBtnClick() {
    MoreResourcePanel::ShowGetRes(Reward::kEnergy);
}

// Diamonds have no panel to get more from, so the player is only told that they cannot be had for
// now.
void MainPanel::OnDiamondBtnClick() {
    AutoTipPanel::ShowTip("暂无法获取");
}

}  // namespace Game
