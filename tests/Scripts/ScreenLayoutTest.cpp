#include <array>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Scripts/Client.h"
#include "Scripts/Data/Data.h"
#include "Scripts/SmallGame/Display/Panel/Dialog/SecondPanel.h"
#include "platform/render/Screen.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Label.h"
#include "support/game/GameTest.h"

namespace Game {
namespace {

using namespace platform;
using namespace support;

// Shows the screens of the main flow in a window of each shape, and leaves a screenshot of each.
class ScreenLayout : public GameTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    ScreenLayout() {
        UseDisplay();
        Screen::SetSize(GetParam().first, GetParam().second);
    }

    void Inspect(const std::string& panel, const std::string& name) const {
        SCOPED_TRACE(name);
        Capture().Save(fmt::format("{}-{}x{}", name, Screen::Width(), Screen::Height()));

        const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
        std::vector<Rect> taken;
        for (const auto& button : RequireUi(panel).GetComponentsInChildren<Button>()) {
            const Rect area = button->GetComponent<UiRect>()->ScreenRect();
            EXPECT_TRUE(screen.Contains(area.Min()) && screen.Contains(area.Max()))
                << button->Object().Name();
            for (const Rect& other : taken)
                EXPECT_TRUE(area.Intersection(other).IsEmpty()) << button->Object().Name();
            taken.push_back(area);
        }
        for (const auto& label : RequireUi(panel).GetComponentsInChildren<Label>()) {
            EXPECT_GE(label->FittedFontSize(), label->FontSize * 0.8f) << label->Text();
        }
    }
};

TEST_P(ScreenLayout, ANewPlayersScreensFit) {
    Launch();
    Inspect("SplashPanel", "start");
    LogIn();
    Inspect("SmallGameTipPanel", "tip");
    Press("F_Ok");
    WinBattle();
    Press("F_DoubleBtn");
    Inspect("LocalVideo", "video");
    WatchVideo();
    Inspect("MainPanel", "reward");
}

TEST_P(ScreenLayout, AVeteransScreensFit) {
    UserData veteran{.Gold = 12345, .Energy = 3, .EnergyTime = kStartTime, .Level = 4, .SuccessCount = 12};
    for (int skill = 101; skill <= 105; ++skill) veteran.SkillData.SkillList.push_back({skill, 1});
    EnterMenu(veteran);
    Press("F_Diamond");
    Inspect("MainPanel", "menu");
    Press("F_StartBtn");
    StepSeconds(6);
    Inspect("GamePanel", "battle");

    Client::Instance()->OnGameOver(true);
    StepSeconds(1);
    Inspect("ResultPanel", "win");
    Press("F_ComfirmBtn");
    StepSeconds(2);
    Press("F_StartBtn");
    Client::Instance()->OnGameOver(false);
    StepSeconds(1);
    Inspect("ResultPanel", "loss");
}

TEST_P(ScreenLayout, TheEnergyCostAndTheEndOfTheLevelsFit) {
    UseResourcesFrom(TestData("journey"));
    UseLevels({Odds::Easy, Odds::Easy});
    EnterMenu();
    Inspect("MainPanel", "cost");
    Press("F_StartBtn");
    WinBattle();
    Press("F_ComfirmBtn");
    Inspect("MainPanel", "last-level");
}

TEST_P(ScreenLayout, TheDialogsFit) {
    EnterMenu({.Gold = 40,
               .Level = 4,
               .SkillData = {{{101, 2}, {102, 10}}},
               .SignData = {.SignDay = 2, .LastSignTime = kStartTime - 24 * 60 * 60}});
    Data::AddTaskScore(20);
    Data::FinshStageTask(1);
    Data::AddTaskScore(40);
    Data::TriggerTask(cfg::task::EConditionType::PassLevel, 2);

    const std::array<std::string, 3> dialogs[] = {
        {"F_TaskBtn", "TaskPanel", "tasks"},        {"F_SignBtn", "SignPanel", "sign-in"},
        {"F_SkillBtn", "SkillPanel", "skills"},     {"F_SettingBtn", "SettingPanel", "settings"},
        {"F_ShopBtn", "ShopPanel", "shop"},         {"F_Gold", "MoreResourcePanel", "gold"},
        {"F_Energy", "MoreResourcePanel", "energy"}};
    for (const auto& [button, panel, name] : dialogs) {
        Press(button);
        Inspect(panel, name);
        Press(panel + "/F_CloseBtn");
    }
    Press("F_TaskBtn");
    EXPECT_TRUE(IsReachable(fmt::format("F_TaskItem#{}/S_Btn", Data::GetTaskList().size())))
        << "nothing hints at a task below the list's edge";
    Press("TaskPanel/F_CloseBtn");

    SecondPanel::ShowPanel({}, "", "", true);
    StepSeconds(0.5);
    Inspect("SecondPanel", "confirm");
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenLayout,
                         testing::Values(std::pair(540, 960), std::pair(500, 999), std::pair(450, 1050),
                                         std::pair(1280, 720)));

}  // namespace
}  // namespace Game
