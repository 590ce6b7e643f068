/*
 * Plays one whole session through the interface: two won battles, sign-in, a task, rewarded
 * videos, the other panels and two lost battles, and then a relaunch that must find the progress
 * again. The steps are static helpers that depend on their order, since the gold and energy they
 * check build on what the steps before have left.
 */
#include <gmock/gmock.h>

#include "Scripts/Data/Data.h"
#include "platform/core/Time.h"
#include "support/game/GameTest.h"

namespace Game {
namespace {

using namespace support;
using testing::IsEmpty;

// Everything here is done by the pointer, as a player would.
class Journey : public GameTest {
protected:
    Journey() {
        UseResourcesFrom(TestData("journey"));
        // In the order they are met: the first two are won, and the third is lost and then lost
        // again on replay.
        UseLevels({Odds::Easy, Odds::Easy, Odds::Hopeless});
    }

    static int Gold() { return std::stoi(TextOf("MainPanel/F_GoldNum")); }
    static int Energy() { return std::stoi(TextOf("MainPanel/F_EnergyNum")); }

    static void WinTheFirstBattle() {
        LogIn();
        Press("F_Ok");
        EXPECT_FALSE(IsShown("GamePanel/F_Level"));
        WinBattle();
        EXPECT_FALSE(IsShown("F_WinGold"));
        Press("F_ComfirmBtn");
        EXPECT_EQ(Gold(), 10);
        EXPECT_FALSE(IsShown("F_SkillBtn"));
    }

    static void WinAgainForDoubleGold() {
        EXPECT_TRUE(IsShown("F_EnergyCost"));
        Press("F_StartBtn");
        // The second battle is level 1, as the first one showed no number.
        EXPECT_EQ(TextOf("GamePanel/F_Level"), "第1关");
        EXPECT_FALSE(IsShown("F_Skill"));
        WinBattle();
        EXPECT_EQ(TextOf("F_WinGoldNum"), "+1");
        Press("F_DoubleBtn");
        WatchVideo();
        // Sums are written as the balance before plus the gain, so a wrong step shows by its own
        // number.
        EXPECT_EQ(Gold(), 10 + 22);
        EXPECT_EQ(Energy(), 4);
    }

    static void CollectGold() {
        Press("F_SignBtn");
        Press("SignPanel/F_Btn");
        Press("F_CloseBtn");
        EXPECT_EQ(Gold(), 32 + 20);

        EXPECT_TRUE(IsShown("TaskBadge"));
        Press("F_TaskBtn");
        Press("TaskPanel/S_Btn");
        Press("F_CloseBtn");
        EXPECT_FALSE(IsShown("TaskBadge"));
        EXPECT_EQ(Gold(), 52 + 1000);

        Press("F_Gold");
        Press("F_VideoBtn");
        WatchVideo();
        EXPECT_EQ(Gold(), 1052 + 50);
    }

    static void VisitTheOtherPanels() {
        Press("F_SkillBtn");
        Press("SkillPanel/S_Btn");
        Press("F_CloseBtn");
        // 1102 was the balance before; the price is left open, and the check is just that
        // something was paid.
        EXPECT_LT(Gold(), 1102);

        Press("F_ShopBtn");
        Press("ShopPanel/F_CloseBtn");
        Press("F_SettingBtn");
        Press("F_MusicTog");
        Press("F_CloseBtn");
    }

    static void LoseReplayAndGoBack() {
        Press("F_StartBtn");
        EXPECT_TRUE(IsShown("F_Skill"));
        EXPECT_EQ(TextOf("F_WinNum"), "连胜×2");
        Press("F_SpeedBtn");
        LoseBattle();
        Press("F_ReplayBtn");
        EXPECT_FALSE(IsShown("F_WinNum")) << "the streak is over";
        LoseBattle();
        Press("F_BackBtn");
        // 4 was left after the wins; the start and the replay cost one each.
        EXPECT_EQ(Energy(), 2);
    }
};

TEST_F(Journey, ANewPlayerGoesThroughEveryPanelAndFindsAllAsItWasLeft) {
    Launch();
    WinTheFirstBattle();
    WinAgainForDoubleGold();
    CollectGold();
    VisitTheOtherPanels();
    LoseReplayAndGoBack();

    // The record is copied, because the relaunch loads it anew and the expected values must not
    // follow it.
    const UserData left = Data::UserData();
    const std::vector<TaskInfo> tasks = Data::GetTaskList();
    Relaunch();
    EXPECT_TRUE(IsReachable("F_StartBtn")) << "the account is remembered";
    EXPECT_EQ(Gold(), left.Gold);
    EXPECT_EQ(Energy(), left.Energy);
    EXPECT_EQ(Data::UserData().Level, 2);
    EXPECT_EQ(Data::UserData().FightCount, 2);
    EXPECT_EQ(Data::UserData().SkillData, left.SkillData);
    EXPECT_EQ(Data::UserData().SignData, left.SignData);
    EXPECT_EQ(Data::GetTaskList(), tasks);
    EXPECT_TRUE(Data::BMusicMute());
    EXPECT_EQ(platform::Time::Scale(), 1);
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

}  // namespace
}  // namespace Game
