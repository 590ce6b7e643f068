/*
 * Drives the started game through its real panels and the client singleton, then reads back
 * labels, visibility, positions and screenshots. Tests enter through EnterMenu, act by button
 * presses or direct calls to AutoTipPanel, Client and Data, and then let frames pass, because
 * labels and animations are checked only after time has been stepped. The tests cover the menu's
 * energy timer, win payouts, floating tips and rewards, the pausing tip of the first battle, and
 * layout after the screen changes size. User data, the open panels and the screen size are shared
 * state, so the order of calls inside a test matters.
 */
#include <gmock/gmock.h>

#include "FrameWork/Runtime/UI/UIManager.h"
#include "Scripts/Client.h"
#include "Scripts/Data/Data.h"
#include "Scripts/SmallGame/Display/Manager.h"
#include "Scripts/SmallGame/Display/Panel/AutoTipPanel.h"
#include "Scripts/SmallGame/Display/Panel/SmallGameTipPanel.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiRect.h"
#include "support/ColorMatchers.h"
#include "support/game/GameTest.h"

namespace Game {
namespace {

using namespace platform;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

using MainMenu = GameTest;
using BattleResult = GameTest;
using FloatingTips = GameTest;
using FirstBattleTip = GameTest;
using Resizing = GameTest;

TEST_F(MainMenu, CountsDownToTheNextEnergyOnlyWhileSomeIsMissing) {
    UseResourcesFrom(TestData("journey"));
    EnterMenu();
    EXPECT_FALSE(IsShown("F_EnergyTime"));

    Data::ChangeEnergy(-1);
    EXPECT_EQ(TextOf("F_EnergyNum"), "4");
    StepSeconds(0.35);
    // Two readings are accepted because the countdown may already have crossed a whole second when
    // the label is refreshed.
    EXPECT_THAT(TextOf("F_EnergyTime"), testing::AnyOf("01:02:05", "01:02:04"));
}

TEST_F(BattleResult, PaysABonusForEveryThirdWinCountedOneAhead) {
    UseLevels(std::vector(8, Odds::Easy));
    EnterMenu();
    // The sums follow 10 + (n + 1) / 3 in integer division for the n-th win: n = 1 gives 10, n = 2
    // to 4 give 11, and n = 5 gives 12.
    for (const int expected : {10, 11, 11, 11, 12}) {
        const int before = Data::UserData().Gold;
        Press("F_StartBtn");
        Client::Instance()->OnGameOver(true);
        Step();
        EXPECT_EQ(IsShown("F_WinGold"), expected > 10);
        Press("F_ComfirmBtn");
        EXPECT_EQ(Data::UserData().Gold - before, expected);
    }
}

TEST_F(FloatingTips, RiseAndFadeOneAtATimeAndTakeNoInput) {
    EnterMenu();
    const auto tip = RequireUi("F_TipContent").GetComponent<CanvasGroup>();
    AutoTipPanel::ShowTip("");
    EXPECT_EQ(tip->Alpha(), 0);

    AutoTipPanel::ShowTip("first");
    StepSeconds(0.5);
    // A tip requested while another is up is dropped, not queued: the label keeps "first", and
    // nothing is visible once that tip has faded.
    AutoTipPanel::ShowTip("second");
    EXPECT_EQ(TextOf("F_TipTxt"), "first");
    EXPECT_EQ(tip->Alpha(), 1);
    // 0.4375 is 1 - 0.75², the value of a quadratic ease-out a quarter of the way through, so the
    // tip should have risen 140 units.
    EXPECT_NEAR(tip->GetComponent<UiRect>()->AnchoredPosition().y, 320 * 0.4375, 1);
    EXPECT_FALSE(IsReachable("F_TipContent"));

    StepSeconds(1.6);
    EXPECT_EQ(tip->Alpha(), 0);
    AutoTipPanel::ShowTip("third");
    EXPECT_EQ(TextOf("F_TipTxt"), "third");
}

TEST_F(FloatingTips, AndRewardsAreDrawnOverAnOpenDialog) {
    UseDisplay();
    EnterMenu();
    Press("F_SignBtn");
    const Vec2 tipSpot = ScreenCenterOf("F_TipContent");
    const Vec2 rewardSpot = ScreenCenterOf("SignPanel");
    // Drawing order shows only in pixels, so the same two spots are compared before and after. If
    // the dialog covered the tip or the reward, its spot would keep its colour.
    const Screenshot before = Capture();

    AutoTipPanel::ShowTip("暂无法获取");
    AutoTipPanel::ShowReward(Reward{Reward::kGold, 5});
    StepSeconds(0.5);
    const Screenshot after = Capture();
    after.Save("tip-over-dialog");
    EXPECT_GT(ColorDistance(after.At(tipSpot), before.At(tipSpot)), 0.2f);
    EXPECT_GT(ColorDistance(after.At(rewardSpot), before.At(rewardSpot)), 0.2f);
}

TEST_F(FloatingTips, ShowOneItemForEachKnownReward) {
    EnterMenu();
    // The unknown id 99 logs a warning and takes up no item, so the third reward lands in the
    // second item and shows ×7.
    const Reward three[] = {{Reward::kGold, 5}, {99, 6}, {Reward::kDiamond, 7}};
    AutoTipPanel::ShowReward(three);
    EXPECT_EQ(TextOf("F_RewardItem#2/S_Num"), "×7");
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("99")));

    AutoTipPanel::ShowReward(Reward{Reward::kEnergy, 2});
    StepSeconds(3);
    EXPECT_EQ(TextOf("F_RewardItem/S_Num"), "×2");
    EXPECT_FALSE(IsShown("F_RewardItem#2"));
}

TEST_F(FirstBattleTip, HoldsTheBattleUntilItIsClosedInAnyWay) {
    EnterMenu({.Level = 0});
    EXPECT_TRUE(Client::Instance()->IsPuase);
    EXPECT_EQ(Data::UserData().FightCount, 1);
    UIManager::Instance().Get<SmallGameTipPanel>()->SetInfo(0);
    EXPECT_EQ(TextOf("F_Ok"), "关闭");

    // Closing everything from outside bypasses the panel's own button, so the battle must resume
    // through the closing itself.
    UIManager::Instance().CloseAll();
    Step();
    EXPECT_FALSE(Client::Instance()->IsPuase);
}

TEST_F(Resizing, RewardsFlyToWhereTheCountersAreNow) {
    EnterMenu();
    for (const Vec2Int& size : {Vec2Int(540, 960), Vec2Int(450, 1050), Vec2Int(1280, 720)}) {
        Screen::SetSize(size.x, size.y);
        const Reward rewards[] = {{Reward::kGold, 1}, {Reward::kEnergy, 1}};
        AutoTipPanel::ShowReward(rewards);
        StepSeconds(1.4);
        // The flying pieces are looked up in mid-flight and their references kept, because the
        // coin is inactive on arrival and its final position is still needed.
        const SceneObject& coin = RequireUi("F_RewardItem/S_Item5");
        const SceneObject& bolt = RequireUi("F_RewardItem#2/S_Item5");
        StepSeconds(1);

        EXPECT_FALSE(coin.ActiveSelf());
        EXPECT_LT(glm::distance(AutoTipPanel::WorldToScreen(coin), ScreenCenterOf("F_Gold")), 1) << size.x;
        EXPECT_LT(glm::distance(AutoTipPanel::WorldToScreen(bolt), ScreenCenterOf("F_Energy")), 1) << size.x;
    }
}

TEST_F(Resizing, TheFieldStaysInViewAndTheOverlayOnItsTowers) {
    EnterMenu();
    Press("F_StartBtn");
    // The pause keeps the battle from moving on while the screen changes shape, so only the layout
    // can shift the measured points.
    Client::Instance()->SetPause(true);
    for (const Vec2Int& size : {Vec2Int(450, 1050), Vec2Int(1280, 720), Vec2Int(200, 1000)}) {
        Screen::SetSize(size.x, size.y);
        Step(2);
        const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
        for (const Vec3Int& corner :
             {Vec3Int(-1, -1, 0), Vec3Int(7, -1, 0), Vec3Int(-1, 13, 0), Vec3Int(7, 13, 0)}) {
            EXPECT_TRUE(screen.Contains(Battle().WorldToScreenPos(Battle().CellToWorldPos(corner))))
                << size.x;
        }
        // This relies on the first icon of the overlay belonging to the first tower in the
        // battle's list.
        const Vec2 top =
            Battle().WorldToScreenPos(SmallGame::Manager::GetTowerTopPos(Battle().GetTowers().front().get()));
        EXPECT_LT(glm::distance(AutoTipPanel::WorldToScreen(RequireUi("F_IconParent").Child(0)), top), 1)
            << size.x;
    }
}

}  // namespace
}  // namespace Game
