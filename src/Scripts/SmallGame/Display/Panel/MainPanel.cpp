#include "Scripts/SmallGame/Display/Panel/MainPanel.h"

#include <cstdint>

#include <fmt/format.h>

#include "FrameWork/Runtime/Audio.h"
#include "FrameWork/Runtime/UI/UIManager.h"
#include "Scripts/Client.h"
#include "Scripts/Config/Config.h"
#include "Scripts/Data/Data.h"
#include "Scripts/GameManager.h"
#include "Scripts/SmallGame/Display/Panel/AutoTipPanel.h"
#include "Scripts/SmallGame/Display/Panel/GamePanel.h"
#include "Scripts/SmallGame/Display/Panel/MoreResourcePanel.h"
#include "Scripts/SmallGame/Display/Panel/SettingPanel.h"
#include "Scripts/SmallGame/Display/Panel/ShopPanel.h"
#include "Scripts/SmallGame/Display/Panel/SignPanel.h"
#include "Scripts/SmallGame/Display/Panel/SkillPanel.h"
#include "Scripts/SmallGame/Display/Panel/TaskPanel.h"
#include "Scripts/TimeUtil.h"
#include "platform/core/NumberText.h"
#include "platform/ui/widgets/Label.h"

namespace Game {

using namespace platform;

namespace {

constexpr float kCountdownStep = 0.3f;

bool BattleCostsEnergy() {
    return Data::UserData().Level >= Config::EnergyStartLevel();
}

std::string TimeToNextEnergy() {
    const std::int64_t left =
        std::int64_t{Data::UserData().EnergyTime} + Config::EnergyRecoverTime() - TimeUtil::GetTimeStamp();
    return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

Routine EnterBattle() {
    UIManager::Instance().Close<MainPanel>();
    co_await UIManager::Instance().Show<GamePanel>();
    Client::Instance()->StartGame();
}

}  // namespace

void MainPanel::OnInit() {
    BasePanel::OnInit();
    Audio::Instance()->PlayMusic("Sound/Main", 1);
    BindButtons();
    _GoldNum = GetFObject<Label>("F_GoldNum");
    _DiamondNum = GetFObject<Label>("F_DiamondNum");
    _EnergyNum = GetFObject<Label>("F_EnergyNum");
    _EnergyTimeTxt = GetFObject<Label>("F_EnergyTime");

    ShowWhatTheLevelAllows();
    RefreshRes();
    StartRoutine(EnergyTimeDown());
    SubEvent<PlayerResChangeEvent>({this, &MainPanel::OnPlayerResChange});
}

void MainPanel::RefreshRes() {
    const UserData& record = Data::UserData();
    _GoldNum->SetText(NumberText::Write(record.Gold));
    _DiamondNum->SetText(NumberText::Write(record.Diamond));
    _EnergyNum->SetText(NumberText::Write(record.Energy));
}

void MainPanel::BindButtons() {
    BindButton("F_StartBtn", &OnClickStartBtn);
    BindButton("F_TaskBtn", &OnClickTaskBtn);
    BindButton("F_SignBtn", &OnClickSignBtn);
    BindButton("F_ShopBtn", &OnClickShopBtn);
    BindButton("F_SkillBtn", &OnClickSkillBtn);
    BindButton("F_SettingBtn", &OnClickSettingBtn);
    BindButton("F_Gold", &OnGoldAddBtnClick);
    BindButton("F_Energy", &OnEnergyBtnClick);
    BindButton("F_Diamond", &OnDiamondBtnClick);
    BindButton("F_SpinnerBtn", &OnClickSpinnerBtn);
    BindButton("F_OnlineBtn", &OnClickOnlineBtn);
}

void MainPanel::ShowWhatTheLevelAllows() {
    const bool hasLevel = Client::HasLevelToPlay();
    GetFObject("F_EnergyCost")->SetActive(BattleCostsEnergy());
    GetFObject("F_NoMore")->SetActive(!hasLevel);
    GetFObject("F_StartBtn")->SetActive(hasLevel);
    GetFObject("F_SkillBtn")->SetActive(Data::UserData().Level >= Config::SkillUnlockLevel());
}

Routine MainPanel::EnergyTimeDown() {
    while (true) {
        const bool isCounting = GameManager::Instance()->EnergyTimeDown();
        _EnergyTimeTxt->Object().SetActive(isCounting);
        if (isCounting) _EnergyTimeTxt->SetText(TimeToNextEnergy());
        co_await WaitSeconds(kCountdownStep);
    }
}

void MainPanel::OnClickStartBtn() {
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

void MainPanel::OnDiamondBtnClick() {
    AutoTipPanel::ShowTip("暂无法获取");
}

}  // namespace Game
