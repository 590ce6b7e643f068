#include <array>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Scripts/Client.h"
#include "Scripts/Data/Data.h"
#include "Scripts/SmallGame/Display/Manager.h"
#include "Scripts/SmallGame/Display/Panel/Dialog/SecondPanel.h"
#include "platform/render/Screen.h"
#include "platform/render/components/Camera.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Label.h"
#include "support/game/GameTest.h"

namespace Game {
namespace {

using namespace platform;
using namespace support;

// A rectangle on the screen, and what to call it when it is in the way.
struct Area {
    std::string Name;
    Rect Where;
};
using Areas = std::vector<Area>;

Rect ScreenRectOf(const SceneObject& object) {
    return object.GetComponent<UiRect>()->ScreenRect();
}

// Every button at or under the object, and those of the named objects beside them that are shown.
Areas ControlsOf(const std::string& path, std::initializer_list<std::string_view> others = {}) {
    Areas controls;
    for (const auto& button : RequireUi(path).GetComponentsInChildren<Button>())
        controls.push_back({button->Object().Name(), ScreenRectOf(button->Object())});
    for (const std::string_view name : others) {
        if (const Ref<SceneObject> other = FindUi(fmt::format("{}/{}", path, name)))
            controls.push_back({std::string(name), ScreenRectOf(*other)});
    }
    return controls;
}

Areas Towers() {
    Areas towers;
    for (const auto& tower : GameTest::Battle().GetTowers()) {
        const Vec3Int cell = tower->info->cell;
        towers.push_back(
            {fmt::format("the tower at {}, {}", cell.x, cell.y), GameTest::TowerScreenRect(*tower)});
    }
    return towers;
}

// A press that is meant for one must not land on the other, nor a pulse make them meet: the two keep this
// many UI units apart.
constexpr float kClearance = 12;

float PixelsPerUnit() {
    const Ref<UiRect> canvas = RequireUi("UIRoot/Canvas").GetComponent<UiRect>();
    return canvas->ScreenRect().height / canvas->Size().y;
}

Rect Grown(const Rect& area, float by) {
    return Rect::FromCorners(area.Min() - by, area.Max() + by);
}

// Each pair, one of each list, that overlaps or comes closer than the clearance fails.
void ExpectApart(const Areas& some, const Areas& others) {
    const float gap = kClearance * PixelsPerUnit();
    for (const Area& one : some) {
        for (const Area& other : others) {
            EXPECT_TRUE(Grown(one.Where, gap).Intersection(other.Where).IsEmpty())
                << one.Name << " meets " << other.Name;
        }
    }
}

// Likewise for each pair within one list.
void ExpectApart(const Areas& areas) {
    for (auto one = areas.begin(); one != areas.end(); ++one) ExpectApart({*one}, {one + 1, areas.end()});
}

void ExpectOnScreen(const Areas& areas) {
    const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
    for (const Area& area : areas) {
        EXPECT_TRUE(screen.Contains(area.Where.Min()) && screen.Contains(area.Where.Max())) << area.Name;
    }
}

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

// The menu shows the level that its start button plays, and the battle goes on between the HUD's bars.
TEST_P(ScreenLayout, NoControlCoversATowerOrAnother) {
    UserData veteran{.Gold = 12345, .Energy = 30, .EnergyTime = kStartTime, .Level = 4, .SuccessCount = 12};
    for (int skill = 101; skill <= 105; ++skill) veteran.SkillData.SkillList.push_back({skill, 1});
    EnterMenu(veteran);
    // The first as the game shows it at start-up, the others as the menu shows them after a battle.
    const std::array levels{4, 1, 12, 30};
    for (const int level : levels) {
        SCOPED_TRACE(fmt::format("the menu on level {}", level));
        if (level != veteran.Level) {
            Client::Instance()->LoadLevel(level, false);
            StepSeconds(0.5);
        }
        Capture().Save(fmt::format("menu-{}-{}x{}", level, Screen::Width(), Screen::Height()));
        const Areas menu = ControlsOf("MainPanel", {"Logo", "F_EnergyCost", "F_EnergyTime"});
        ExpectApart(menu);
        ExpectApart(menu, Towers());
    }
    Press("F_StartBtn");
    for (const int level : levels) {
        SCOPED_TRACE(fmt::format("the battle on level {}", level));
        Client::Instance()->LoadLevel(level, false);
        Client::Instance()->StartGame();
        StepSeconds(1);
        Capture().Save(fmt::format("battle-{}-{}x{}", level, Screen::Width(), Screen::Height()));
        const Areas hud = ControlsOf("GamePanel", {"F_Level", "F_WinNum"});
        ExpectApart(hud);
        ExpectApart(hud, Towers());
    }
}

// The menu leaves the field less room than the battle does: on the way from one to the other the field
// glides into its new place, while a new level or a resized window shows at once where it belongs.
TEST_P(ScreenLayout, TheFieldGlidesBetweenScreensAndIsFramedAtOnceOtherwise) {
    EnterMenu({.Energy = 30, .EnergyTime = kStartTime, .Level = 4});
    const auto eye = [] { return GameTest::Battle().Camera3D->Object().Position(); };
    const Vec3 inMenu = eye();
    Tap("F_StartBtn");
    // The frame that builds the battle's screen is a long one, and the next is stepped with its length, as
    // the window's loop steps it.
    Step(1, 0.15);
    std::vector<Vec3> path{eye()};
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        path.push_back(eye());
    }
    const float way = glm::distance(inMenu, path.back());
    EXPECT_LE(glm::distance(inMenu, path.front()), way * 0.01f)
        << "the first picture of the battle shows the menu's framing";
    for (std::size_t frame = 1; frame < path.size(); ++frame) {
        EXPECT_LE(glm::distance(path[frame - 1], path[frame]), way * 0.15f) << "frame " << frame;
    }
    StepSeconds(0.5);
    EXPECT_EQ(eye(), path.back()) << "the glide has come to rest";

    Client::Instance()->LoadLevel(30, false);
    Step();
    const Vec3 onNewLevel = eye();
    Step(10);
    EXPECT_EQ(eye(), onNewLevel);

    Screen::SetSize(GetParam().second, GetParam().first);
    Step();
    const Vec3 onNewShape = eye();
    Step(10);
    EXPECT_EQ(eye(), onNewShape);
    ExpectApart(ControlsOf("GamePanel", {"F_Level", "F_WinNum"}), Towers());
}

// A dialog's frame, ribbon and close button if it has one, as against the top bar of the screen beneath.
Areas OuterPartsOf(const std::string& dialog) {
    Areas parts{{"the frame", ScreenRectOf(RequireUi(dialog + "/Frame"))},
                {"the ribbon", ScreenRectOf(RequireUi(dialog + "/Frame/Ribbon"))}};
    if (const Ref<SceneObject> close = FindUi(dialog + "/F_CloseBtn"))
        parts.push_back({"the close button", ScreenRectOf(*close)});
    return parts;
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
    const Areas balances = ControlsOf("MainPanel/TopBar", {"F_EnergyTime"});
    for (const auto& [button, panel, name] : dialogs) {
        SCOPED_TRACE(name);
        Press(button);
        Inspect(panel, name);
        ExpectOnScreen(OuterPartsOf(panel));
        ExpectApart(OuterPartsOf(panel), balances);
        Press(panel + "/F_CloseBtn");
    }
    Press("F_TaskBtn");
    EXPECT_TRUE(IsReachable(fmt::format("F_TaskItem#{}/S_Btn", Data::GetTaskList().size())))
        << "nothing hints at a task below the list's edge";
    Press("TaskPanel/F_CloseBtn");

    SecondPanel::ShowPanel({}, "", "", true);
    StepSeconds(0.5);
    Inspect("SecondPanel", "confirm");
    ExpectOnScreen(OuterPartsOf("SecondPanel"));
    ExpectApart(OuterPartsOf("SecondPanel"), balances);
}

// The dialogs that open over a battle keep clear of its level, streak and buttons.
TEST_P(ScreenLayout, TheDialogsOverABattleFit) {
    Launch();
    LogIn();
    Inspect("SmallGameTipPanel", "tip");
    const Areas hud = ControlsOf("GamePanel/TopBar", {"F_Level", "F_WinNum"});
    ExpectApart(OuterPartsOf("SmallGameTipPanel"), hud);
    Press("F_Ok");
    Press("GamePanel/F_SettingBtn");
    Inspect("SettingPanel", "battle-settings");
    ExpectApart(OuterPartsOf("SettingPanel"), hud);
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenLayout,
                         testing::Values(std::pair(540, 960), std::pair(500, 999), std::pair(450, 1050),
                                         std::pair(1280, 720), std::pair(1920, 1080), std::pair(1000, 1000)));

}  // namespace
}  // namespace Game
