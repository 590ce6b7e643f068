/*
 * Tests the dialogs of the menu as a player meets them: Open starts the game with a given record
 * and presses a menu button, and the tests then press controls by their path and compare what is
 * shown with what Data holds. Time moves only as a test asks, by stepping frames or by setting the
 * wall clock, which drives cool-downs and the change of day. Rewards announced by event are
 * gathered in one list for the length of a test, so that a payment made twice shows up there as
 * well as in the gold.
 */
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "FrameWork/Runtime/Event/EventManger.h"
#include "FrameWork/Runtime/UI/UIManager.h"
#include "Scripts/Client.h"
#include "Scripts/Config/Config.h"
#include "Scripts/Data/Data.h"
#include "Scripts/SmallGame/Display/Panel/Dialog/MoreResourcePanel.h"
#include "Scripts/SmallGame/Display/Panel/Dialog/SecondPanel.h"
#include "Scripts/SmallGame/Display/Panel/Dialog/TaskPanel.h"
#include "platform/core/WallClock.h"
#include "platform/render/assets/Sprite.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Toggle.h"
#include "support/game/GameTest.h"

namespace Game {
namespace {

using namespace platform;
using namespace support;
using cfg::task::EConditionType;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kDay = 24 * 60 * 60;

// The menu of a game whose tables are those of tests/data/dialogs: three videos a day, two of them without
// the cool-down of 60 s; four tasks, with stages at 30, 60 and 100 points; a first skill of two levels.
class DialogPanels : public GameTest {
protected:
    // The tables must be in place before the game starts, so they are chosen here and not in Open.
    DialogPanels() { UseResourcesFrom(TestData("dialogs")); }

    // Starts the game and presses a button of the menu.
    void Open(std::string_view menuButton, UserData record = {}) {
        // These two replace whatever the given record holds, so a test cannot choose its level or
        // energy through Open.
        record.Level = 1;
        record.Energy = 20;
        EnterMenu(record);
        // Registered once the menu is up and before the press, so the list holds every reward
        // announced from the opened dialog on.
        EventManger::Instance().Register<ShowRewardEvent>([this](const ShowRewardEvent& event) {
            m_shown.insert(m_shown.end(), event.RewardList->begin(), event.RewardList->end());
        });
        Press(menuButton);
    }

    // Moves the clock first and then steps some frames, which gives the open panels a chance to
    // show the new time.
    static void PassTime(int seconds) {
        WallClock::SetManual(WallClock::UnixSeconds() + seconds);
        StepSeconds(0.4);
    }

    static std::string SpriteOf(std::string_view path) {
        return RequireUi(path).GetComponent<Image>()->Picture->Name();
    }
    static float ValueOf(std::string_view path) { return RequireUi(path).GetComponent<Slider>()->Value(); }
    static int Gold() { return Data::UserData().Gold; }

    // A row of the task list: its title, progress and button.
    static std::string Row(int number) {
        // Rows are numbered from 1 by their present place in the list, so a task changes its
        // number when it is claimed or finished.
        const std::string row = fmt::format("F_TaskItem#{}/", number);
        return fmt::format("{} {} {}", TextOf(row + "S_Title"), TextOf(row + "S_SliderValue"),
                           TextOf(row + "S_Btn"));
    }
    // A chest along the bar of task points.
    static std::string Chest(int number) { return fmt::format("TaskPanel/F_RewardItem#{}", number); }

    // The sign-in calendar, a mark for each day: x taken, X taken today, ? today's and open, . still to come.
    static std::string Calendar() {
        std::string marks;
        for (int day = 1; day <= 7; ++day) {
            const bool isTaken = IsShown(fmt::format("Day{}/S_Grey", day));
            // The selection marks today and the grey cover marks a day as taken: both together
            // give X, the selection alone gives ?.
            marks +=
                IsShown(fmt::format("Day{}/S_Select", day)) ? (isTaken ? 'X' : '?') : (isTaken ? 'x' : '.');
        }
        return marks;
    }

    // Never cleared within a test: ElementsAre checks all the rewards so far, back() the latest
    // one.
    std::vector<Reward> m_shown;
};

using ResourceDialog = DialogPanels;

// Two videos are watched for gold and one for energy, all drawing on the same three of the day.
// The first two follow each other at once; the third has to wait.
TEST_F(ResourceDialog, GoldAndEnergyShareTheFreeVideosTheCoolDownAndTheLimit) {
    Open("F_Gold");
    EXPECT_EQ(TextOf("MoreResourcePanel/F_Title"), "获得金币");
    EXPECT_EQ(TextOf("F_FreeTip"), "每日限购3/3");
    Press("F_VideoBtn");
    // Starting the video pays nothing yet; the gold comes when it has been watched.
    EXPECT_EQ(Gold(), 0);
    WatchVideo();
    EXPECT_FALSE(IsShown("MoreResourcePanel"));

    Press("F_Energy");
    EXPECT_EQ(TextOf("MoreResourcePanel/F_Title"), "获得体力");
    EXPECT_EQ(TextOf("MoreResourcePanel/F_Num"), "×5");
    EXPECT_EQ(SpriteOf("MoreResourcePanel/F_Icon"), "Icon_Energy");
    Press("F_VideoBtn");
    WatchVideo();

    Press("F_Gold");
    Press("F_VideoBtn");
    // The press during the cool-down must not start a video.
    EXPECT_FALSE(IsShown("VideoCloseBtn"));
    // Ten seconds after the last video, 60 - 10 = 50 seconds remain; passing another 50 ends the
    // wait exactly.
    WallClock::SetManual(Data::UserData().LastAdTime + 10);
    StepSeconds(0.4);
    EXPECT_EQ(TextOf("F_VideoBtn"), "50s");
    EXPECT_EQ(SpriteOf("F_VideoBtn"), "Button01_Gray");
    PassTime(50);
    EXPECT_EQ(TextOf("F_VideoBtn"), "免费领取");
    EXPECT_EQ(SpriteOf("F_VideoBtn"), "Button01_Blue");
    Press("F_VideoBtn");
    WatchVideo();

    Press("F_Energy");
    EXPECT_EQ(TextOf("F_FreeTip"), "每日限购0/3");
    EXPECT_FALSE(IsShown("F_VideoBtn"));
    EXPECT_THAT(m_shown, ElementsAre(Reward{1, 50}, Reward{2, 5}, Reward{1, 50}));
    EXPECT_EQ(Gold(), 100);
    // The energy of 20 set by Open, plus the 5 of the one energy video.
    EXPECT_EQ(Data::UserData().Energy, 25);
    EXPECT_EQ(Data::UserData().AllAdCount, 3);
}

// Covers both ways to miss the reward: a video that reports failure to the open panel, and one
// that ends after its panel was closed. The second must not use up one of the day's videos either.
TEST_F(ResourceDialog, AFailedVideoOrOneThatOutlivesThePanelPaysNothing) {
    Open("F_Gold");
    UIManager::Instance().Get<MoreResourcePanel>()->OnVideoResult(false);
    Step();
    Press("F_VideoBtn");
    UIManager::Instance().Close<MoreResourcePanel>();
    WatchVideo();
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Data::UserData().TodayGoldAdCount, 0);
}

using SignDialog = DialogPanels;

TEST_F(SignDialog, EachDayPaysOnceAndTheCalendarStartsOverAfterTheSeventh) {
    Open("F_SignBtn");
    EXPECT_EQ(Calendar(), "?......");
    // The gold of days one to seven. Each pass signs in, checks that no second claim is offered,
    // and then moves on to the next day.
    for (const int gold : {20, 30, 35, 40, 45, 50, 70}) {
        const int before = Gold();
        Press("SignPanel/F_Btn");
        EXPECT_EQ(Gold() - before, gold);
        EXPECT_EQ(m_shown.back(), (Reward{1, gold}));
        EXPECT_TRUE(IsShown("F_SignTip"));
        EXPECT_FALSE(IsShown("SignPanel/F_Btn") || IsShown("SignPanel/F_DoubleBtn"));
        // Earlier days are taken, today is taken, and the rest are to come: on the third day this
        // is "xxX....".
        EXPECT_THAT(Calendar(), testing::MatchesRegex("x*X\\.*"));
        PassTime(kDay);
    }
    // The last pass has already moved to an eighth day, on which the first day of the calendar is
    // open again.
    EXPECT_EQ(Calendar(), "?......");
    EXPECT_FALSE(IsShown("F_SignTip"));
}

TEST_F(SignDialog, AVideoDoublesTheNextDayHoweverLongThePlayerWasAway) {
    // Three days are taken and the last sign-in was three days ago. The gap does not reset the
    // calendar: the fourth day is open, and its 40 doubled gives the 80 below.
    Open("F_SignBtn", {.SignData = {.SignDay = 3, .LastSignTime = kStartTime - 3 * kDay}});
    EXPECT_EQ(Calendar(), "xxx?...");
    Press("SignPanel/F_DoubleBtn");
    WatchVideo();
    EXPECT_EQ(Gold(), 80);
    EXPECT_EQ(Calendar(), "xxxX...");
    // Signing in also finishes the sign-in task, which moves to the front of the list because it
    // can now be claimed. The doubled reward counts as one sign-in.
    EXPECT_EQ(Data::GetTaskList().front(), (TaskInfo{2, 1, TaskInfo::kDone}));
}

class TaskDialog : public DialogPanels {
protected:
    // Closes and opens the panel again, so that its rows are checked against data that was changed
    // behind it.
    static void Reopen() {
        Press("TaskPanel/F_CloseBtn");
        Press("F_TaskBtn");
    }
};

// Hours and minutes appear once they are reached, and the smaller units then stay even at zero.
// 3725 is 3600 + 2 * 60 + 5, hence one hour, two minutes and five seconds.
TEST(TaskCountdown, NamesOnlyTheUnitsItNeeds) {
    const std::pair<int, const char*> cases[] = {{59, "59秒后刷新"},
                                                 {60, "1分0秒后刷新"},
                                                 {3599, "59分59秒后刷新"},
                                                 {3600, "1时0分0秒后刷新"},
                                                 {3725, "1时2分5秒后刷新"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TaskPanel::ToTimeString(seconds), text);
}

TEST_F(TaskDialog, OnlyAFinishedTaskCanBeClaimedAndThenMovesToTheEnd) {
    Open("F_TaskBtn");
    // Finishes the sign-in task and brings the level task to 2 of 5, so that the list holds one
    // task that can be claimed and others that cannot.
    Data::TriggerTask(EConditionType::SignDay, 1);
    Data::TriggerTask(EConditionType::PassLevel, 2, 2);
    Reopen();
    EXPECT_EQ(Row(1), "签到 1/1 领取");
    EXPECT_EQ(SpriteOf("F_TaskItem#1/S_Btn"), "Button01_Orange");
    EXPECT_EQ(Row(2), "通关 2/5 未完成");
    EXPECT_FLOAT_EQ(ValueOf("F_TaskItem#2/S_Slider"), 0.4f);
    EXPECT_EQ(SpriteOf("F_TaskItem#2/S_RewardIcon1"), "Icon_Energy");

    // The order matters. The unfinished second row must ignore its press; the first row is claimed
    // and moves to the fourth place; the last press then hits the same task again, which must not
    // pay twice.
    for (const char* button : {"F_TaskItem#2/S_Btn", "F_TaskItem#1/S_Btn", "F_TaskItem#4/S_Btn"})
        Press(button);
    EXPECT_THAT(m_shown, ElementsAre(Reward{1, 7}));
    EXPECT_EQ(Gold(), 7);
    EXPECT_EQ(Row(4), "签到 1/1 已完成");
    EXPECT_EQ(TextOf("F_TaskScore"), "60");
    // The claimed task gave 60 points, and the last stage lies at 100, so the bar is filled to
    // 0.6.
    EXPECT_FLOAT_EQ(ValueOf("F_Slider"), 0.6f);

    // A new day clears progress and points and puts the sign-in task back in its place in the
    // table. The extra hour shows that the countdown follows the clock within the day.
    PassTime(kDay + 3600);
    EXPECT_EQ(Row(2), "签到 0/1 未完成");
    EXPECT_EQ(ValueOf("F_Slider"), 0);
    EXPECT_THAT(TextOf("F_Time"), testing::StartsWith("10时59分"));
}

TEST_F(TaskDialog, AnyReachedChestPaysAllReachedStagesOnce) {
    Open("F_TaskBtn");
    Data::AddTaskScore(60);
    Reopen();
    // The bar runs from -261 to 261, a width of 522. The stages at 30 and 60 points lie at their
    // share of it, -104.4 and 52.2; the one at 100 is drawn 30 short of the end.
    const float places[] = {-261 + 522 * 0.3f, -261 + 522 * 0.6f, 261 - 30};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(RequireUi(Chest(i + 1)).GetComponent<UiRect>()->AnchoredPosition().x, places[i], 0.01);
        EXPECT_EQ(IsShown(Chest(i + 1) + "/S_Glow"), i < 2);
    }

    // The third chest needs 100 points and only 60 are there, so it pays nothing, not even the
    // stages that are reached.
    Press(Chest(3));
    EXPECT_EQ(Gold(), 0);
    // The first chest pays 100 and 200 at once for both reached stages, which leaves nothing for
    // the second to pay.
    Press(Chest(1));
    Press(Chest(2));
    EXPECT_THAT(m_shown, ElementsAre(Reward{1, 100}, Reward{1, 200}));
    EXPECT_EQ(Gold(), 300);
    EXPECT_EQ(SpriteOf(Chest(2)), "Icon_Chest_Open");
    EXPECT_EQ(SpriteOf(Chest(3)), "Icon_Chest");
    EXPECT_FALSE(IsShown("S_Glow"));
}

TEST_F(TaskDialog, AFinishedOnlineTaskShowsAsFull) {
    Open("F_TaskBtn");
    EXPECT_EQ(Row(3), "在线 0/30 未完成");
    // Time online is counted in seconds of stepped frames; short frames of a quarter second add up
    // to the 30 that the task asks for.
    StepSeconds(30, 0.25);
    Reopen();
    // Once finished, the task rises from the third row to the first, with its progress full.
    EXPECT_EQ(Row(1), "在线 30/30 领取");
    EXPECT_EQ(ValueOf("F_TaskItem/S_Slider"), 1);
}

// With no stages there is no highest score to divide by; the bar has to stay at zero although
// there are points, and no chest may appear.
TEST_F(TaskDialog, WithoutStagesTheSliderStaysEmpty) {
    std::string parameters = platform::ReadFile(TestData("dialogs/Config/tbglobal.json"));
    const std::string scores = "30_60_100";
    // If the table no longer holds this text, find returns npos and replace throws, so the test
    // fails here instead of running with the stages still in place.
    parameters.replace(parameters.find(scores), scores.size(), "none");
    // Written before Open, because the game reads its tables when it starts.
    WriteResource("Config/tbglobal.json", parameters);
    Open("F_TaskBtn");
    Data::AddTaskScore(10);
    Reopen();
    EXPECT_EQ(ValueOf("F_Slider"), 0);
    EXPECT_FALSE(IsShown(Chest(1)));
}

using SkillDialog = DialogPanels;

TEST_F(SkillDialog, ASkillIsUnlockedAndRaisedToItsTopLevel) {
    // Exactly enough for both steps: 30 to unlock the skill and 100 to raise it.
    Open("F_SkillBtn", {.Gold = 130});
    EXPECT_EQ(TextOf("F_SkillItem/S_Btn"), "解锁");
    EXPECT_EQ(TextOf("F_SkillItem/S_Gold"), "30");
    EXPECT_TRUE(IsShown("F_SkillItem/S_Lock"));
    EXPECT_FALSE(IsShown("F_SkillItem/S_SkillLv"));

    Press("F_SkillItem/S_Btn");
    EXPECT_EQ(TextOf("F_SkillItem/S_Btn"), "升级");
    EXPECT_EQ(TextOf("F_SkillItem/S_Gold"), "100");
    EXPECT_FALSE(IsShown("F_SkillItem/S_Lock"));

    Press("F_SkillItem/S_Btn");
    // One press more than there are levels. At the top level it must neither take gold nor offer
    // to get more, though the gold is at zero by now.
    Press("F_SkillItem/S_Btn");
    EXPECT_EQ(TextOf("F_SkillItem/S_Btn"), "已满级");
    EXPECT_EQ(TextOf("F_SkillItem/S_SkillLv"), "LV.2");
    EXPECT_THAT(TextOf("F_SkillItem/S_SkillDesc"), HasSubstr(">5<"));
    EXPECT_FALSE(IsShown("F_SkillItem/S_Gold") || IsShown("MoreResourcePanel"));
    EXPECT_EQ(Gold(), 0);
    // Unlocking and raising both count toward the skill task, which stands at 2 and is still
    // running.
    EXPECT_THAT(Data::GetTaskList(), testing::Contains(TaskInfo{4, 2, TaskInfo::kRunning}));
}

// The second skill costs more than the 130 at hand. The press opens the gold dialog over the skill
// panel, and neither the gold nor the level changes.
TEST_F(SkillDialog, TooLittleGoldOffersMoreAndChangesNothing) {
    Open("F_SkillBtn", {.Gold = 130});
    Press("F_SkillItem#2/S_Btn");
    EXPECT_EQ(TextOf("MoreResourcePanel/F_Title"), "获得金币");
    EXPECT_FALSE(IsReachable("SkillPanel/F_CloseBtn"));
    EXPECT_EQ(Gold(), 130);
    EXPECT_EQ(Data::GetSkillLv(102), 0);
}

using SettingsDialog = DialogPanels;

TEST_F(SettingsDialog, EachSwitchShowsAndChangesItsOwnSettingAndOpeningChangesNone) {
    Open("F_SettingBtn");
    // Counted from after the first opening of the panel. Three presses should make three changes;
    // any more would mean that setting up the toggles on a later opening counts as a change.
    int changes = 0;
    EventManger::Instance().Register<SettingChangeEvent>([&](SettingChangeEvent) { ++changes; });
    // Each function returns true once its switch has been turned off, the one for shaking
    // included.
    const std::pair<const char*, bool (*)()> switches[] = {
        {"F_MusicTog", &Data::BMusicMute}, {"F_SoundTog", &Data::BSoundMute}, {"F_ShakeTog", &Data::BShake}};
    for (const auto& [name, isOff] : switches) {
        EXPECT_FALSE(isOff()) << name;
        Press(name);
        EXPECT_TRUE(isOff()) << name;
        Press("SettingPanel/F_CloseBtn");
        // Opening the panel again shows that the toggle is set from the stored setting and does
        // not just keep its last look.
        Press("F_SettingBtn");
        EXPECT_FALSE(RequireUi(name).GetComponent<Toggle>()->IsOn()) << name;
    }
    EXPECT_EQ(changes, 3);
}

using ConfirmDialog = DialogPanels;

// The last argument of ShowPanel decides whether there is a button to cancel. With an empty title
// the panel shows a default one, and with an empty callback it can still be confirmed.
TEST_F(ConfirmDialog, ItReportsTheAnswerAndBlocksWhatLiesBeneath) {
    Open("F_ShopBtn");
    std::vector<bool> answers;
    for (const char* button : {"SecondPanel/F_ComfirmBtn", "F_CancelBtn"}) {
        SecondPanel::ShowPanel([&](bool answer) { answers.push_back(answer); }, "退出", "确定退出？", true);
        EXPECT_EQ(TextOf("SecondPanel/F_Title"), "退出");
        EXPECT_EQ(TextOf("F_Txt"), "确定退出？");
        EXPECT_FALSE(IsReachable("ShopPanel/F_CloseBtn"));
        Press(button);
    }
    EXPECT_THAT(answers, ElementsAre(true, false));

    SecondPanel::ShowPanel({}, "", "", false);
    EXPECT_EQ(TextOf("SecondPanel/F_Title"), "提示");
    EXPECT_FALSE(IsShown("F_CancelBtn"));
    Press("SecondPanel/F_ComfirmBtn");
    // Closing the question leaves the shop open, which still covers the menu until it is closed
    // too.
    EXPECT_FALSE(IsReachable("F_StartBtn"));
    Press("ShopPanel/F_CloseBtn");
    EXPECT_TRUE(IsReachable("F_StartBtn"));
}

using Dialogs = DialogPanels;

TEST_F(Dialogs, NoneLetsAPressThroughAnywhere) {
    // An empty answer means that no press was found to get past the dialog; otherwise the text
    // appears in the failure.
    const auto expectCovering = [](std::string_view dialog) {
        EXPECT_EQ(FindPressPassingBy(RequireUi(dialog)), "") << dialog;
    };
    Open("F_ShopBtn");
    Press("ShopPanel/F_CloseBtn");
    // The first entry names std::pair so that the plain braces after it take the same type.
    for (const auto& [button, dialog] : {std::pair("F_TaskBtn", "TaskPanel"),
                                         {"F_SignBtn", "SignPanel"},
                                         {"F_SkillBtn", "SkillPanel"},
                                         {"F_SettingBtn", "SettingPanel"},
                                         {"F_ShopBtn", "ShopPanel"},
                                         {"F_Energy", "MoreResourcePanel"}}) {
        Press(button);
        expectCovering(dialog);
        Press(std::string(dialog) + "/F_CloseBtn");
    }
    SecondPanel::ShowPanel({}, "", "", true);
    StepSeconds(0.5);
    expectCovering("SecondPanel");
    Press("SecondPanel/F_ComfirmBtn");

    Press("F_Gold");
    // The video lies over the panel that started it and has to cover the screen by itself.
    Press("F_VideoBtn");
    expectCovering("LocalVideo");
    WatchVideo();

    Press("F_StartBtn");
    // Ends a battle once each way, as the result panel offers a different button after a loss than
    // after a win.
    for (const bool isWin : {false, true}) {
        Client::Instance()->OnGameOver(isWin);
        StepSeconds(1);
        expectCovering("ResultPanel");
        Press(isWin ? "F_ComfirmBtn" : "F_ReplayBtn");
    }
}

// Each shows the record as loading has repaired it: balances and times as they are, counts within reach of
// play. The record is from today, so that the new day's reset keeps its daily counts, and its counts are
// above zero, since loading would turn a negative one into the default that a panel ignoring the record
// shows as well.
TEST_F(Dialogs, EachOpensOnAnAbsurdRecordAndShowsWhatItHolds) {
    struct Case {
        int Absurd;  // balances and times
        int Count;   // counts, levels and stages
        int Kept;    // the count as loading keeps it
        const char* Task;
        const char* Calendar;
        int SignGold;
        int StreakBonus;
    };
    // The button follows the stored state and not the progress: state 1 can be claimed even at 1
    // of 5, and 2 or more shows as done. A sign-in count of 1 or 2 opens the next day; one past
    // the seventh starts over at the first day, with 20 gold, and is not taken by remainder. The
    // bonus fits a third of the count after one more win, rounded: (99 + 1) / 3 gives 33, and
    // 1,000,000,001 / 3 gives 333,333,334.
    const Case cases[] = {
        {INT_MIN, 1, 1, "通关 1/5 领取", "x?.....", 30, 1},
        {-1, 2, 2, "通关 2/5 已完成", "xx?....", 35, 1},
        {99, 99, 99, "通关 99/5 已完成", "?......", 20, 33},
        {INT_MAX, INT_MAX, 1'000'000'000, "通关 1000000000/5 已完成", "?......", 20, 333'333'334}};
    const std::pair<const char*, const char*> switches[] = {{"F_MusicTog", Data::MusicSetKey},
                                                            {"F_SoundTog", Data::SoundSetKey},
                                                            {"F_ShakeTog", Data::ShakeSetKey}};
    for (int i = 0; i < std::ssize(cases); ++i) {
        const auto& [absurd, count, kept, task, calendar, signGold, streakBonus] = cases[i];
        SCOPED_TRACE(absurd);
        // Each row starts from a fresh runtime, so nothing of the previous record stays behind.
        RestartRuntime();
        StoreRecord({.Gold = absurd,
                     .Diamond = absurd,
                     .Energy = absurd,
                     .EnergyTime = absurd,
                     .Level = 1,
                     .SuccessCount = count,
                     .FightCount = count,
                     .TodayOnlineTime = count,
                     .TodayAdCount = count,
                     .TodayGoldAdCount = count,
                     .AllAdCount = count,
                     .LastAdTime = absurd,
                     .RewardLevel = absurd,
                     .LastSaveTime = static_cast<int>(WallClock::UnixSeconds()),
                     .SkillData = {{{101, count}, {absurd, 1}}},
                     .TaskData = {{{absurd, count, count}, {1, count, count}}, count, count},
                     .SignData = {count, absurd}});
        // Only a stored 1 mutes; each row leaves another switch on.
        const int on = i % std::ssize(switches);
        // No row's absurd number is 1, so the chosen switch stays on while the other two are
        // muted. The fourth row comes back to the first switch.
        for (int s = 0; s < std::ssize(switches); ++s)
            Preferences::SetInt(switches[s].second, s == on ? absurd : 1);
        // Launched only after the record and the settings are stored, since they are what loading
        // is tested on.
        Launch();
        if (IsShown("F_TapLoginBtn")) LogIn();
        const UserData& record = Data::UserData();
        EXPECT_EQ(record.Gold, absurd);
        EXPECT_EQ(TextOf("F_GoldNum"), std::to_string(absurd));
        EXPECT_EQ(TextOf("F_DiamondNum"), std::to_string(absurd));
        // Compared with the loaded record and not with the stored number, unlike the gold and the
        // diamonds.
        EXPECT_EQ(TextOf("F_EnergyNum"), std::to_string(record.Energy));

        Press("F_TaskBtn");
        EXPECT_FALSE(IsShown("TaskPanel/F_TaskItem#2")) << "the unknown task is dropped";
        EXPECT_EQ(Row(1), task);
        EXPECT_EQ(TextOf("F_TaskScore"), std::to_string(kept));
        for (int stage = 1; stage <= 3; ++stage) {
            // Open chests follow the stored stage and not the points: in the first row one point
            // is far below 30, yet the first chest is open.
            EXPECT_EQ(SpriteOf(Chest(stage)), stage <= kept ? "Icon_Chest_Open" : "Icon_Chest") << stage;
        }
        Press("TaskPanel/F_CloseBtn");

        Press("F_SkillBtn");
        // The table gives this skill two levels, so a larger stored level is cut down to 2.
        const int level = std::min(kept, 2);
        EXPECT_EQ(Data::GetSkillLv(101), level) << "within the table's levels";
        EXPECT_EQ(TextOf("F_SkillItem/S_Btn"), level < 2 ? "升级" : "已满级");
        EXPECT_EQ(TextOf("F_SkillItem/S_SkillLv"), fmt::format("LV.{}", level));
        Press("SkillPanel/F_CloseBtn");

        for (const char* button : {"F_Gold", "F_Energy"}) {
            Press(button);
            // The number left is not held at zero: a count of 99 shows as -96/3, and the button is
            // hidden.
            EXPECT_EQ(TextOf("F_FreeTip"), fmt::format("每日限购{}/3", 3 - kept)) << button;
            EXPECT_EQ(IsShown("F_VideoBtn"), kept < 3) << button;
            Press("MoreResourcePanel/F_CloseBtn");
        }

        Press("F_SettingBtn");
        for (int s = 0; s < std::ssize(switches); ++s) {
            EXPECT_EQ(RequireUi(switches[s].first).GetComponent<Toggle>()->IsOn(), s == on)
                << switches[s].first;
        }
        Press("SettingPanel/F_CloseBtn");

        // Neither shows anything of the record, and neither may change it.
        Press("F_ShopBtn");
        EXPECT_TRUE(IsShown("ShopPanel"));
        Press("ShopPanel/F_CloseBtn");
        std::vector<bool> answers;
        SecondPanel::ShowPanel([&](bool answer) { answers.push_back(answer); }, "", "", true);
        Press("SecondPanel/F_ComfirmBtn");
        EXPECT_THAT(answers, ElementsAre(true));
        EXPECT_EQ(TextOf("F_GoldNum"), std::to_string(absurd));
        EXPECT_EQ(TextOf("F_DiamondNum"), std::to_string(absurd));

        Press("F_SignBtn");
        EXPECT_EQ(Calendar(), calendar) << "a sign-in long ago or in the future is not today's";
        const int before = Gold();
        Press("SignPanel/F_Btn");
        // Gold stops at INT_MAX instead of wrapping around; from INT_MIN the reward is added as
        // usual.
        EXPECT_EQ(Gold(), before == INT_MAX ? INT_MAX : before + signGold);
        std::string afterSigning = calendar;
        // Every calendar in the table has exactly one open day, so the mark is always found.
        afterSigning[afterSigning.find('?')] = 'X';
        EXPECT_EQ(Calendar(), afterSigning);
        Press("SignPanel/F_CloseBtn");

        // The record is a reference to the live data, so this reads the energy as it stands now.
        // Without energy, from the level at which battles cost it, the press offers more energy
        // and no battle begins, which is why IsOver stays true.
        const bool mustPay = record.Level >= Config::EnergyStartLevel() && record.Energy <= 0;
        Press("F_StartBtn");
        StepSeconds(1);
        EXPECT_EQ(IsShown("MoreResourcePanel"), mustPay);
        EXPECT_EQ(Client::Instance()->IsOver, mustPay);

        // Reported directly, also where no battle could begin, so that each row reaches the result
        // panel. The plain reward is the same 10 every time; only the bonus depends on the record.
        Client::Instance()->OnGameOver(true);
        StepSeconds(1);
        EXPECT_EQ(TextOf("ResultPanel/F_GoldNum"), "+10");
        EXPECT_EQ(TextOf("ResultPanel/F_WinGoldNum"), fmt::format("+{}", streakBonus));
        EXPECT_TRUE(IsShown("ResultPanel/F_WinGold"));
    }
}

}  // namespace
}  // namespace Game
