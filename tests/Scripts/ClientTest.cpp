/*
 * Plays the whole game through its buttons, from launch and menu through battles to their results,
 * and looks at the saved record, the panels and the clock. A flow test fixes its levels and stored
 * record first, then presses and steps. The last suite damages one resource before launch and
 * expects a reported error and a quit.
 */
#include <climits>
#include <functional>

#include <gmock/gmock.h>

#include "Scripts/Client.h"
#include "Scripts/Data/Data.h"
#include "Scripts/SmallGame/Display/Manager.h"
#include "platform/core/Time.h"
#include "platform/render/PlayOnScreen.h"
#include "platform/scene/Frame.h"
#include "support/game/GameTest.h"

namespace Game {
namespace {

using namespace support;
using platform::Time;
using testing::Contains;
using testing::HasSubstr;

class GameFlow : public GameTest {
protected:
    GameFlow() { UseResourcesFrom(TestData("journey")); }
};

TEST_F(GameFlow, AWinIsSavedAtOnce) {
    UseLevels({Odds::Easy, Odds::Easy, Odds::Easy});
    EnterMenu({.Level = 1, .SuccessCount = 3, .FightCount = 2});
    Press("F_StartBtn");
    Client::Instance()->OnGameOver(true);
    // No frame is stepped between the result and the restart, so OnGameOver itself has to write
    // the record. The win adds one to Level and SuccessCount and puts FightCount back to 0.
    RestartRuntime();
    Launch();
    EXPECT_EQ(Data::UserData().Level, 2);
    EXPECT_EQ(Data::UserData().SuccessCount, 4);
    EXPECT_EQ(Data::UserData().FightCount, 0);
}

TEST_F(GameFlow, AfterTheLastLevelTheMenuSaysSoAndTheGameStillStarts) {
    UseLevels({Odds::Hopeless, Odds::Easy});
    EnterMenu();
    EXPECT_FALSE(IsShown("F_NoMore"));
    Press("F_StartBtn");
    WinBattle();
    Press("F_ComfirmBtn");
    EXPECT_TRUE(IsShown("F_NoMore"));

    Relaunch();
    EXPECT_TRUE(IsShown("F_NoMore"));
    EXPECT_FALSE(IsShown("F_StartBtn"));
    EXPECT_EQ(Battle().GetTowers().front()->info->level, 40) << "the last level stands behind the menu";
    Client::Instance()->PlayGame();
    EXPECT_TRUE(Client::Instance()->IsOver);
}

TEST_F(GameFlow, AnAbsurdStoredLevelLoads) {
    // Adding one to INT_MAX overflows a signed int, so such a level has to be bounded before it is
    // counted on.
    EnterMenu({.Level = INT_MAX});
    EXPECT_TRUE(IsShown("F_NoMore"));

    RestartRuntime();
    StoreRecord({.Level = -7});
    Launch();
    EXPECT_TRUE(IsReachable("F_Ok"));
}

TEST_F(GameFlow, WithoutEnergyTheMenuOffersSomeButAReplayGoesIntoDebt) {
    UseLevels({Odds::Easy, Odds::Hopeless});
    // The single unit pays for the start and leaves 0, and the replay takes it to -1. The next
    // start from the menu is refused, so IsOver stays true.
    EnterMenu({.Energy = 1, .EnergyTime = kStartTime, .Level = 1});
    Press("F_StartBtn");
    LoseBattle();
    Press("F_ReplayBtn");
    EXPECT_EQ(Data::UserData().Energy, -1);
    LoseBattle();
    Press("F_BackBtn");

    Press("F_StartBtn");
    EXPECT_EQ(TextOf("MoreResourcePanel/F_Title"), "获得体力");
    EXPECT_TRUE(Client::Instance()->IsOver);
}

TEST_F(GameFlow, TheSpeedCyclesAndSlowMotionReturnsToIt) {
    EnterMenu();
    Press("F_StartBtn");
    for (const auto& [caption, scale] : {std::pair("×2", 1.5f), {"×3", 2.0f}, {"×1", 1.0f}}) {
        Press("F_SpeedBtn");
        EXPECT_EQ(TextOf("F_SpeedBtn"), caption);
        EXPECT_EQ(Time::Scale(), scale);
        Client::Instance()->ChangeSpeed(true);
        // Slow motion sets 0.6 outright and does not multiply the chosen speed, so leaving it has
        // to bring back 1.5, 2 or 1.
        EXPECT_EQ(Time::Scale(), 0.6f);
        Client::Instance()->ChangeSpeed(false);
        EXPECT_EQ(Time::Scale(), scale);
    }
}

TEST_F(GameFlow, SettingsOpenedInABattleStayAboveTheMenuThatFollows) {
    UseLevels({Odds::Easy, Odds::Hopeless});
    EnterMenu();
    Press("F_StartBtn");
    Press("F_SettingBtn");
    LoseBattle();
    Press("F_BackBtn");
    // The menu opens later than the settings but beneath them, and they cover its button until
    // closed.
    EXPECT_FALSE(IsReachable("F_StartBtn"));
    Press("SettingPanel/F_CloseBtn");
    EXPECT_TRUE(IsReachable("F_StartBtn"));
}

// Every picture of play is shown to a player who only watches, and a menu left alone may be shown with fewer.
TEST_F(GameFlow, PlayIsOnScreenWhileTheBattleRunsAndAsItsResultPopsIn) {
    UseLevels({Odds::Easy, Odds::Hopeless});
    EnterMenu();
    // The share of the frames in which play was on screen, over that many seconds or until the condition.
    const auto shareOfPlay = [](
                                 double seconds, const std::function<bool()>& until = [] { return false; }) {
        int frames = 0;
        int noted = 0;
        // The condition is tested before each step, so the frame that makes it true is still
        // counted. One that holds from the start gives 0 / 0, which is not a number; the wait for
        // F_Faild drops its result.
        for (double time = 0; time < seconds && !until(); time += kFrame) {
            Step();
            ++frames;
            noted += platform::PlayOnScreen::InThisFrame();
        }
        return static_cast<double>(noted) / frames;
    };
    EXPECT_EQ(shareOfPlay(2), 0);
    Press("F_StartBtn");
    EXPECT_EQ(shareOfPlay(600, [] { return Client::Instance()->IsOver; }), 1);
    shareOfPlay(2, [] { return IsShown("F_Faild"); });
    ASSERT_TRUE(IsShown("F_Faild"));
    EXPECT_EQ(shareOfPlay(0.1), 1);
    // The pop-in is still running after the first 0.1 seconds and has to be finished 0.5 seconds
    // later, when the resting panel no longer counts as play.
    StepSeconds(0.5);
    EXPECT_EQ(shareOfPlay(2), 0);
}

// One damaged resource: the file to write, its new text, and a part of the error that must be
// logged for it.
struct Damage {
    const char* File;
    const char* Content;
    const char* Report;
};

class BrokenStartUp : public GameTest, public testing::WithParamInterface<Damage> {};

TEST_P(BrokenStartUp, SaysWhatAndWhereAndQuitsWithAnError) {
    WriteResource(GetParam().File, GetParam().Content);
    Launch();
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr(GetParam().Report)));
    EXPECT_TRUE(platform::Frame::IsQuitRequested());
    EXPECT_NE(platform::Frame::ExitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Resources, BrokenStartUp,
    testing::Values(
        Damage{"Config/tbitem.json", R"([{"id": 1, "iconRes": ""}])", R"(table "tbitem", row 1, key "name")"},
        Damage{"Config/tbitem.json", "[", "tbitem"},
        // A template of that name hides the table, which is then as good as missing.
        Damage{"Config/tbitem.object.json", "{}", "tbitem"},
        Damage{"Replace/Prefab/SmallGameMap.object.json", "{", "SmallGameMap.object.json"},
        Damage{"UIPanel/SplashPanel.object.json", "{}", "UIPanel/SplashPanel"},
        Damage{"UIPanel/MainPanel.object.json", R"({"Scale": "big"})", "MainPanel.object.json: Scale"}));

}  // namespace
}  // namespace Game
