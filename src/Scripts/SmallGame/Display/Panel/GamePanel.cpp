/*
 * Sets up the display over a battle and keeps its level, streak and speed texts current. `OnInit`
 * looks up the widgets and then fills them through `ShowSpeed` and `Refresh`. The speed itself
 * lives in the client, so the button changes it there and then reads it back.
 */
#include "Scripts/SmallGame/Display/Panel/GamePanel.h"

#include <fmt/format.h>

#include "FrameWork/Runtime/Audio.h"
#include "FrameWork/Runtime/UI/UIManager.h"
#include "FrameWork/Runtime/UI/Widgets.h"
#include "FrameWork/Runtime/UI/XButton.h"
#include "Scripts/Client.h"
#include "Scripts/Data/Data.h"
#include "Scripts/SmallGame/Display/Panel/Dialog/SettingPanel.h"
#include "Scripts/SmallGame/Display/Skill/SmallGameSkillItem.h"

namespace Game {

using namespace platform;

namespace {

// The speed button steps through 1, 2 and 3, then starts again at 1.
constexpr int kTopSpeed = 3;

}  // namespace

void GamePanel::OnInit() {
    BasePanel::OnInit();
    Audio::Instance()->PlayMusic("Sound/Game", 1);
    GetFObject("F_Skill")->SetActive(Data::IsSkillActive());
    _SkillItem = GetFObject<SmallGame::SmallGameSkillItem>("F_SkillContent");
    // The skill bar is tied to the client's game as it is when the panel opens.
    _SkillItem->InitSkill(Client::Instance()->GetGame());

    _SettingBtn = BindButton("F_SettingBtn", &OnClickSettingBtn);
    _SpeedBtn = BindButton("F_SpeedBtn", {this, &GamePanel::OnClickSpeedBtn});
    _LevelTxt = GetFObject<XText>("F_Level");
    _WinTxt = GetFObject<XText>("F_WinNum");
    // Both calls write to the button and texts found above, so they must stay after the lookups.
    ShowSpeed();
    Refresh();
}

void GamePanel::Refresh() {
    const UserData& record = Data::UserData();
    _LevelTxt->SetText(fmt::format("第{0}关", record.Level));
    // A level or streak of zero hides its text instead of showing a 0.
    _LevelTxt->Object().SetActive(record.Level > 0);
    _WinTxt->SetText(fmt::format("连胜×{0}", record.SuccessCount));
    _WinTxt->Object().SetActive(record.SuccessCount > 0);
}

void GamePanel::OnClickSettingBtn() {
    UIManager::Instance().Open<SettingPanel>();
}

void GamePanel::OnClickSpeedBtn() {
    Client& client = *Client::Instance();
    client.ChangeSpeed(client.GameSpeed < kTopSpeed ? client.GameSpeed + 1 : 1);
    ShowSpeed();
}

void GamePanel::ShowSpeed() {
    _SpeedBtn->Text->SetText(fmt::format("×{}", Client::Instance()->GameSpeed));
}

}  // namespace Game
