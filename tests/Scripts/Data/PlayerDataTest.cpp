/*
 * Drives the player's stored record, economy, daily tasks, energy and clock through Data,
 * GameManager and TimeUtil, against a manual wall clock. Tests launch the game with or without a
 * stored record, move time on by frames or by setting the clock, and compare the record, the
 * announced events and the stored text. A launch loads what was stored before it, so whatever a
 * test wants to find again must first have been saved.
 */
#include <chrono>
#include <filesystem>
#include <limits>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "FrameWork/Runtime/Event/EventManger.h"
#include "FrameWork/Runtime/Reddot/ReddotMananger.h"
#include "Scripts/Config/Config.h"
#include "Scripts/Data/Data.h"
#include "Scripts/GameManager.h"
#include "Scripts/TimeUtil.h"
#include "platform/core/WallClock.h"
#include "platform/core/types/RecordJson.h"
#include "platform/scene/Frame.h"
#include "platform/storage/Files.h"
#include "platform/storage/PreferenceFile.h"
#include "platform/storage/Preferences.h"
#include "support/RuntimeTest.h"

namespace Game {
namespace {

using namespace std::chrono_literals;
using cfg::task::EConditionType;
using platform::Preferences;
using platform::WallClock;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;
using testing::Pair;

// The fixture tables: at most 5 energy, one point in 300 s; the three tasks below are fixed, and 11 to 14
// random; stages at 20, 40 and 100 points; skill 101 costs 30, then 60.
constexpr int kLoginTask = 1;
constexpr int kOnlineTask = 2;
constexpr int kTwoWinsTask = 3;
constexpr int kSkill = 101;

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;
constexpr int kLargestInt = std::numeric_limits<int>::max();

// Plays at UTC+8, where the start time is 20:00.
class PlayerData : public support::RuntimeTest {
protected:
    static constexpr int kStart = kStartTime;
    static constexpr int kMidnight = kStart + 4 * kHour;

    PlayerData() { UseResourcesFrom(TestData("tables")); }

    static void SetClock(int unixSeconds) { WallClock::SetManual(unixSeconds, 8h); }

    // A new run of the game, on whatever the last one stored.
    void Launch(int unixSeconds = kStart) {
        // The clock is set before Data::Init because the start compares stored times with the
        // present. Settings and day changes are listened to before the start, so that what it
        // announces is caught; balances are listened to after it, so that they hold the test's own
        // changes. Nothing recorded is cleared here, so it adds up over several launches in one
        // test.
        RestartRuntime();
        SetClock(unixSeconds);
        EventManger& events = EventManger::Instance();
        events.Register<SettingChangeEvent>(
            [this](SettingChangeEvent e) { settings.emplace_back(e.SettingOption, e.IsMute); });
        events.Register<DayRefreshEvent>([this](DayRefreshEvent) { ++dayChanges; });
        Config::Init();
        Data::Init();
        GameManager::Instance()->Init();
        events.Register<PlayerResChangeEvent>(
            [this](PlayerResChangeEvent) { balances.emplace_back(Record().Gold, Record().Energy); });
    }

    void LaunchWith(const std::string& storedRecord) {
        Preferences::SetString(Data::UserDataKey, storedRecord);
        Launch();
    }

    static void Play(double seconds) { StepSeconds(seconds, 0.25); }

    static UserData& Record() { return Data::UserData(); }
    static std::string Stored() { return Preferences::GetString(Data::UserDataKey); }
    static bool IsRedDotOn() { return ReddotMananger::Instance().GetValue("TaskRed") == 1; }

    static TaskInfo TaskOf(int id) {
        const std::vector<TaskInfo> tasks = Data::GetTaskList();
        const auto found = std::ranges::find(tasks, id, &TaskInfo::TaskId);
        return found == tasks.end() ? TaskInfo{} : *found;
    }

    std::vector<std::pair<int, bool>> settings;
    // Gold and energy at each announced change.
    std::vector<std::pair<int, int>> balances;
    int dayChanges = 0;
};

using PlayerRecord = PlayerData;
using Economy = PlayerData;
using DailyTasks = PlayerData;
using Energy = PlayerData;
using GameClock = PlayerData;

TEST_F(PlayerRecord, IsStoredToTheLetter) {
    // Builds the same record with two holes, the save time and the progress of task 3. Loading and
    // saving must change nothing else, the order of the fields included.
    const auto text = [](int savedAt, int taskValue) {
        return fmt::format(
            R"({{"Gold":1,"Diamond":2,"Energy":9,"EnergyTime":4,"Level":5,"SuccessCount":6,"FightCount":7,)"
            R"("TodayOnlineTime":8,"TodayAdCount":10,"TodayGoldAdCount":11,"AllAdCount":12,"LastAdTime":13,)"
            R"("RewardLevel":14,"LastSaveTime":{},"SkillData":{{"SkillList":[{{"Id":101,"Num":2}}]}},)"
            R"("TaskData":{{"TaskInfo":[{{"TaskId":3,"Value":{},"Status":0}},{{"TaskId":1,"Value":1,"Status":2}}],)"
            R"("TaskScore":20,"TaskRewardStage":1}},"SignData":{{"SignDay":3,"LastSignTime":15}}}})",
            savedAt, taskValue);
    };
    // One hour earlier is still the same local day, so the daily counters and tasks are kept.
    // Energy 9 is above the limit of 5 and stays. One win of the two needed leaves task 3 running.
    LaunchWith(text(kStart - kHour, 0));
    EXPECT_EQ(std::tie(Record().Gold, Record().Energy, Record().Level), std::tuple(1, 9, 5));
    Data::TriggerTask(EConditionType::PassLevel, 1);
    GameManager::Instance()->SaveData();
    EXPECT_EQ(Stored(), text(kStart, 1));
}

TEST_F(PlayerRecord, AnOlderRecordLoadsWithDefaults) {
    LaunchWith(R"({"SignData":{"SignDay":2},"Retired":true,"Level":7})");
    EXPECT_EQ(Record().Level, 7);
    EXPECT_EQ(Record().SignData, (SignData{2, 0}));
    EXPECT_EQ(Data::GetTaskList().size(), 6u);
}

TEST_F(PlayerRecord, ProgressSurvivesARestartOnTheSameDay) {
    Launch();
    Data::FinishTask(kLoginTask);
    Data::LevelUpSkill(kSkill);
    Data::Sign();
    Record().TodayGoldAdCount = 2;
    Play(10.5);
    platform::Frame::Quit();
    const UserData before = Record();
    const std::vector<TaskInfo> tasks = Data::GetTaskList();

    Launch(kMidnight - 1);
    EXPECT_FALSE(Data::DayFirstLogin());
    EXPECT_EQ(Record(), before);
    EXPECT_EQ(Record().TodayOnlineTime, 10);
    EXPECT_EQ(Data::GetTaskList(), tasks);
    EXPECT_EQ(Data::TaskStage(), 1);

    Launch(kMidnight);
    EXPECT_TRUE(Data::DayFirstLogin());
    EXPECT_EQ(std::tie(Record().TodayOnlineTime, Record().TodayGoldAdCount), std::tuple(0, 0));
    EXPECT_EQ(TaskOf(kLoginTask).Status, TaskInfo::kDone);
    EXPECT_EQ(Data::GetSkillLv(kSkill), 1);
}

TEST_F(PlayerRecord, WhatCannotBeReadStartsAnewAndTheTextIsKeptAside) {
    // A field of the wrong type costs that field alone: in the last row Level and the Num of skill
    // 102 are lost, while Gold 5 and skill 101 are kept. 1e300 does not fit an integer and counts
    // as a wrong type. Text that does not parse, or is no object, loses everything.
    const struct {
        std::string Text;
        // What the record keeps, and what it is said to lose.
        int Gold;
        int Level;
        int Skill;
        std::string Lost;
    } cases[] = {
        {R"({"Gold":5,"Lev)", 0, 0, 0, "parse error"},
        {"null", 0, 0, 0, "expected an object"},
        {R"({"Gold":"lots","Level":5,"SkillData":{"SkillList":[{"Id":101,"Num":2}]}})", 0, 5, 2,
         "(Gold: expected an integer)"},
        {R"({"Gold":1e300,"Level":5,"SkillData":{"SkillList":[{"Id":101,"Num":2}]}})", 0, 5, 2,
         "(Gold: expected an integer)"},
        {R"({"Gold":5,"Level":5,"TaskData":[]})", 5, 5, 0, "(TaskData: expected an object)"},
        {R"({"Gold":5,"SkillData":{"SkillList":[{"Id":101,"Num":2},{"Id":102,"Num":[]}]},"Level":true})", 5,
         0, 2, "(SkillData.SkillList[1].Num: expected an integer; Level: expected an integer)"},
    };
    // Both launches report the same loss, because loading alone does not overwrite the damaged
    // text. Saving does, so the third launch has to be silent: an error from it would be counted
    // with the next case's two.
    for (const auto& [text, gold, level, skill, lost] : cases) {
        SCOPED_TRACE(text);
        LaunchWith(text);
        Launch();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(lost), HasSubstr(lost)));
        EXPECT_EQ(std::tuple(Record().Gold, Record().Level, Data::GetSkillLv(kSkill)),
                  std::tuple(gold, level, skill));
        Data::SaveData();
        Launch();
        EXPECT_EQ(std::tuple(Record().Gold, Record().Level, Data::GetSkillLv(kSkill)),
                  std::tuple(gold, level, skill));
    }
    // Each text was loaded twice but is kept once; a second copy would push the later numbers out
    // of step with the cases.
    for (int i = 0; i < std::ssize(cases); ++i) {
        EXPECT_EQ(Preferences::GetString(fmt::format("UserDataSaveKey.damaged-{}", i + 1)), cases[i].Text);
    }
}

// The file holds no record, or a damaged one, while the spare copy beside it has the record whole.
TEST_F(PlayerRecord, ARecordThatTheFileLacksOrHoldsDamagedIsTakenFromTheSpareCopy) {
    const std::filesystem::path file = DataFolder() / "preferences.json";
    const UserData whole{.Gold = 1234, .Level = 5, .SkillData = {{{kSkill, 2}}}};
    // The last two records are partly readable, and they too give way to the spare copy: Gold
    // comes out as 1234 and not as 0.
    const std::string records[] = {
        "",
        R"(, "UserDataSaveKey": 5)",
        R"(, "UserDataSaveKey": "{\"Gold\":12")",
        R"(, "UserDataSaveKey": "null")",
        R"(, "UserDataSaveKey": "{\"Gold\":\"lots\",\"Level\":5}")",
        R"(, "UserDataSaveKey": "{\"Gold\":1e300,\"Level\":5}")",
    };
    for (int i = 0; i < std::ssize(records); ++i) {
        SCOPED_TRACE(records[i]);
        platform::PreferenceFile(file).Write(
            {{Data::UserDataKey, platform::ToJson(whole)}, {Data::SoundSetKey, 0}});
        // The setting that only the file has is written back before the record is read.
        platform::ReplaceFile(file, fmt::format(R"({{"Save_BSoundMute": 1{}}})", records[i]));
        Launch();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("preferences.json is damaged")));
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("from its spare copy")));
        EXPECT_TRUE(std::filesystem::exists(file.string() + fmt::format(".damaged-{}", i + 1)));
        EXPECT_TRUE(Data::BSoundMute());
        EXPECT_EQ(std::tuple(Record().Gold, Record().Level, Data::GetSkillLv(kSkill)),
                  std::tuple(1234, 5, 2));

        Data::SaveData();
        Launch();
        EXPECT_EQ(std::tuple(Record().Gold, Record().Level, Data::GetSkillLv(kSkill)),
                  std::tuple(1234, 5, 2));
        EXPECT_TRUE(Data::BSoundMute());
    }
}

TEST_F(PlayerRecord, AbsurdValuesDoNoHarm) {
    // Both ends of int are tried because the steps below add to these values: the largest Gold
    // plus 10 must not wrap round to a negative number.
    for (const int absurd : {std::numeric_limits<int>::min(), -1, 99, kLargestInt}) {
        SCOPED_TRACE(absurd);
        LaunchWith(fmt::format(
            R"({{"Gold":{0},"Energy":{0},"EnergyTime":{0},"Level":{0},"TodayOnlineTime":{0},"LastSaveTime":{1},)"
            R"("SkillData":{{"SkillList":[{{"Id":101,"Num":{0}}}]}},"SignData":{{"SignDay":{0},"LastSignTime":{0}}},)"
            R"("TaskData":{{"TaskInfo":[{{"TaskId":{0}}},{{"TaskId":3,"Value":{0}}}],"TaskScore":{0},"TaskRewardStage":{0}}}}})",
            absurd, kStart));
        EXPECT_GE(Record().Level, 0);
        // Skill 101 has two levels in the table, so 99 reads as 2 and a negative number as 0.
        EXPECT_EQ(Data::GetSkillLv(kSkill), absurd < 0 ? 0 : 2);
        EXPECT_EQ(Data::GetTaskList().size(), 1u) << "the unknown task is dropped";

        Data::ChangeGold(10);
        EXPECT_GE(Record().Gold, absurd);
        EXPECT_TRUE(Data::Sign());
        EXPECT_EQ(Record().SignData.SignDay, 1);
        Data::TriggerTask(EConditionType::PassLevel, 2);
        EXPECT_TRUE(Data::FinishTask(kTwoWinsTask));
        Data::FinshStageTask(1);
        Data::LevelUpSkill(kSkill);
        Data::UnlockNextLevel();
        Play(3);
        SetClock(kMidnight);
        Play(1);
    }
}

TEST_F(PlayerRecord, ASettingIsStoredAndAnnouncedOnlyWhenItChanges) {
    Preferences::SetInt(Data::SoundSetKey, 2);
    Launch();
    // This is no change and announces nothing, so the stored 2 leaves the sound unmuted. The
    // options come out as 1 for music, 2 for sound and 3 for shake.
    Data::SetBSoundMute(false);
    Data::SetBShake(true);
    Data::SetBMusicMute(true);
    EXPECT_THAT(std::exchange(settings, {}), ElementsAre(Pair(3, true), Pair(1, true)));
    EXPECT_EQ(Preferences::GetInt("Save_BShakeMute"), 1);

    Data::SetBShake(false);
    Data::SetBSoundMute(true);
    settings.clear();
    Launch();
    EXPECT_THAT(settings, ElementsAre(Pair(2, true), Pair(1, true)));
    EXPECT_TRUE(Data::BSoundMute() && Data::BMusicMute() && !Data::BShake());
}

TEST_F(Economy, OnlyGoldAndEnergyArePaidAndNeitherIsBounded) {
    Launch();
    // Reward type 1 is gold and 2 is energy; types 3 and 4 pay nothing and announce nothing. Gold
    // goes from 0 to 100 to -50, and energy from 5 to 8, past the limit for regeneration.
    Data::GetAward(std::vector<Reward>{{1, 100}, {3, 5}, {4, 5}, {2, 3}, {1, -150}});
    EXPECT_THAT(balances, ElementsAre(Pair(100, 5), Pair(100, 8), Pair(-50, 8)));
    EXPECT_EQ(Record().Diamond, 0);
}

TEST_F(Economy, SkillLevelsAreBoughtWhileTheGoldAndTheTableLast) {
    Launch();
    Record().Gold = 29;
    Data::LevelUpSkill(kSkill);
    EXPECT_THAT(Record().SkillData.SkillList, ElementsAre(KeyValue{kSkill, 0}));
    EXPECT_FALSE(Data::IsSkillActive());

    // 90 pays for both levels: 90 - 30 = 60, then 60 - 60 = 0. The third call finds no further
    // level in the table and takes nothing from the 9999, so just two balances are announced.
    Record().Gold = 90;
    Data::LevelUpSkill(kSkill);
    Data::LevelUpSkill(kSkill);
    Record().Gold = 9999;
    Data::LevelUpSkill(kSkill);
    EXPECT_THAT(balances, ElementsAre(Pair(60, 5), Pair(0, 5)));
    EXPECT_EQ(Data::GetSkillLv(kSkill), 2);
    EXPECT_TRUE(Data::IsSkillActive());
}

TEST_F(Economy, AWonLevelSurvivesACrash) {
    Launch();
    Data::UnlockNextLevel();
    // No save, quit or frame comes between, so the level must have been stored by UnlockNextLevel
    // itself.
    Launch();
    EXPECT_EQ(Record().Level, 1);
}

TEST_F(Economy, SigningGoesByLocalDaysAndStartsOverAfterSeven) {
    Launch();
    EXPECT_TRUE(Data::Sign());
    SetClock(kMidnight - 1);
    EXPECT_FALSE(Data::Sign());

    std::vector<int> days;
    // Offsets in days from the first midnight. Days left out do not break the round: signing on
    // day 30 after day 6 gives 6, and the 7 of day 61 is followed by 1.
    for (const int day : {0, 1, 5, 6, 30, 61, 62}) {
        SetClock(kMidnight + day * kDay);
        if (Data::Sign()) days.push_back(Record().SignData.SignDay);
    }
    EXPECT_THAT(days, ElementsAre(2, 3, 4, 5, 6, 7, 1));
}

TEST_F(DailyTasks, EachDayHasTheFixedTasksAndThreeDrawnOnes) {
    Launch();
    std::set<int> everDrawn;
    for (int day = 0; day < 10; ++day) {
        std::set<int> ids;
        for (const TaskInfo& task : Data::GetTaskList()) ids.insert(task.TaskId);
        EXPECT_THAT(ids, ElementsAre(1, 2, 3, testing::Gt(10), testing::Gt(10), testing::Gt(10)));
        everDrawn.merge(ids);
        Data::ReflashDay();
    }
    EXPECT_EQ(everDrawn.size(), 7u);
}

TEST_F(DailyTasks, ATaskRunsIsDoneAndIsClaimedOnce) {
    Launch();
    Data::FinishTask(kLoginTask);
    Data::FinshStageTask(1);
    Data::TriggerTask(EConditionType::PassLevel, 1);
    EXPECT_FALSE(Data::FinishTask(kTwoWinsTask));
    EXPECT_FALSE(IsRedDotOn());

    Data::TriggerTask(EConditionType::PassLevel, 1);
    Data::TriggerTask(EConditionType::PassLevel, 1);
    EXPECT_EQ(Data::GetTaskList().front(), (TaskInfo{kTwoWinsTask, 2, TaskInfo::kDone}));
    EXPECT_EQ(Data::GetTaskList().back().TaskId, kLoginTask);
    EXPECT_TRUE(IsRedDotOn());

    EXPECT_TRUE(Data::FinishTask(kTwoWinsTask));
    EXPECT_FALSE(Data::FinishTask(kTwoWinsTask));
    EXPECT_FALSE(Data::FinishTask(999));
    // 50 for the login task and 7 for the two wins; the second claim and the unknown id add
    // nothing.
    EXPECT_EQ(Record().Gold, 57);
    EXPECT_EQ(Data::TaskCurPoint(), 65);
}

TEST_F(DailyTasks, ATwoValueConditionCountsTheExtraValueOfMatchingTriggers) {
    Launch();
    TaskInfo task{.TaskId = 11};
    // The first number must match the condition of task 11 and the second is what counts: 4 does
    // not match, so its 9 is dropped, and 3 matches twice for 1 + 1 = 2.
    EXPECT_FALSE(Data::TaskAddValue(task, 4, 9));
    EXPECT_FALSE(Data::TaskAddValue(task, 3, 1));
    EXPECT_TRUE(Data::TaskAddValue(task, 3, 1));
    EXPECT_EQ(task, (TaskInfo{11, 2, TaskInfo::kDone}));
}

TEST_F(DailyTasks, OneClaimPaysEveryReachedStage) {
    Launch();
    Data::FinishTask(kLoginTask);
    Data::AddTaskScore(20);
    EXPECT_EQ(Data::TaskAllPoint(), 100);
    EXPECT_EQ(Data::FinshStageTask(3), std::nullopt);
    EXPECT_TRUE(IsRedDotOn());

    // Stage 1 is asked for, but stage 2 is reached too and is paid with it: 2 energy and 30 gold.
    // The 50 gold of the login task makes it 80. Stage 2 then gives an empty list, reached but
    // paid, where the unreached stage 3 gave nullopt.
    EXPECT_THAT(Data::FinshStageTask(1), Optional(ElementsAre(Reward{2, 2}, Reward{1, 30})));
    EXPECT_THAT(Data::FinshStageTask(2), Optional(IsEmpty()));
    EXPECT_THAT(balances.back(), Pair(80, 7));
    EXPECT_TRUE(Data::HasFinishStage(2) && !Data::HasFinishStage(3));
    EXPECT_FALSE(IsRedDotOn());
}

TEST_F(DailyTasks, WhatWasLeftUnclaimedIsGatheredButNotPaid) {
    Launch();
    // Stage 1 is claimed, while stage 2, reached at 40 points, and the login task are not. Their
    // 30 and 50 gold are gathered into one reward.
    Data::AddTaskScore(20);
    Data::FinshStageTask(1);
    Data::AddTaskScore(20);
    Data::SaveData();

    Launch(kMidnight);
    EXPECT_THAT(Data::GetLastDayReward(), ElementsAre(Reward{1, 50 + 30}));
    EXPECT_EQ(std::tuple(Record().Gold, Data::TaskCurPoint(), Data::TaskStage()), std::tuple(0, 0, 0));
    EXPECT_FALSE(Data::HasFinishStage(1));

    Data::FinishLastDayReward();
    EXPECT_EQ(Record().Gold, 80);
    EXPECT_FALSE(Data::HasLastDayReward());
}

TEST_F(DailyTasks, OnlineTimeAddsUpOverRuns) {
    Launch();
    Play(400.5);
    platform::Frame::Quit();
    Launch(kStart + kHour);
    // The first run stores whole seconds, 400 out of 400.5, so this brings the total to 599.5 and
    // the task still runs. One more second completes it.
    Play(199.5);
    EXPECT_EQ(TaskOf(kOnlineTask).Status, TaskInfo::kRunning);
    Play(1);
    EXPECT_EQ(TaskOf(kOnlineTask), (TaskInfo{kOnlineTask, 1, TaskInfo::kDone}));
}

TEST_F(Energy, TheStartCatchesUpOnTheTimeAway) {
    // 700 s at 300 s a point gives 2 points and carries 100 s on; 1000 s gives 3, which fills the
    // energy, so nothing is carried. Above the limit the stored time is left alone. A time 1000 s
    // ahead takes no energy and keeps the remainder of -1000 / 300, which is -100.
    const struct {
        int Energy;
        int SecondsAway;
        int Expected;
        int SecondsCarried;
        bool IsRegenerating;
    } cases[] = {{2, 1000, 5, 0, false},
                 {2, 700, 4, 100, true},
                 {2, 299, 2, 299, true},
                 {9, 700, 9, 700, false},
                 {2, -1000, 2, -100, true}};
    for (const auto& [energy, away, expected, carried, isRegenerating] : cases) {
        SCOPED_TRACE(fmt::format("{} energy, {} s away", energy, away));
        LaunchWith(fmt::format(R"({{"Energy":{},"EnergyTime":{}}})", energy, kStart - away));
        EXPECT_EQ(Record().Energy, expected);
        EXPECT_EQ(Record().EnergyTime, kStart - carried);
        EXPECT_EQ(GameManager::Instance()->EnergyTimeDown(), isRegenerating);
    }
}

TEST_F(Energy, RegeneratesFromTheMomentItIsSpentUntilItIsFull) {
    Launch();
    // The energy is full for the first 1000 s, and that time must not count: the 300 s to the next
    // point start when energy is spent.
    SetClock(kStart + 1000);
    Data::ChangeEnergy(-3);
    Play(299);
    EXPECT_EQ(Record().Energy, 2);
    Play(1);
    EXPECT_EQ(Record().Energy, 3);

    SetClock(kStart - kHour);
    Play(1);
    EXPECT_EQ(Record().Energy, 3) << "a clock that is set back takes nothing";

    SetClock(kStart + kHour);
    Play(1);
    EXPECT_EQ(Record().Energy, 5);
    EXPECT_FALSE(GameManager::Instance()->EnergyTimeDown());
}

TEST_F(GameClock, SavesEveryThirtySecondsAndSoonAfterAChange) {
    // LastSaveTime is part of the stored text, so a save shows as a change even when nothing else
    // did. The limit of 60 s ends the loop if no save comes.
    const auto secondsToNextSave = [] {
        const std::string before = Stored();
        double seconds = 0;
        for (; Stored() == before && seconds < 60; seconds += 0.25) Play(0.25);
        return seconds;
    };
    Launch();
    secondsToNextSave();
    EXPECT_NEAR(secondsToNextSave(), 30, 0.3);

    Play(10);
    Data::ChangeGold(1);
    Play(1);
    // The save is due 2 s after the first change. One second has gone by, so 1 remains, not 2.
    Data::ChangeGold(1);
    EXPECT_NEAR(secondsToNextSave(), 1, 0.3) << "a second change does not put the save off";

    Data::TriggerTask(EConditionType::PassLevel, 1);
    EXPECT_NEAR(secondsToNextSave(), 2, 0.3);
}

TEST_F(GameClock, AnyLaterLocalDateIsOneDayChange) {
    Launch(kMidnight - 30);
    EXPECT_EQ(TimeUtil::GetDayLeftTime(), 30);
    Data::FinishTask(kLoginTask);
    Record().TodayGoldAdCount = 2;
    Play(29);
    EXPECT_EQ(dayChanges, 0);

    // 29 + 2 = 31 s passes midnight by one second. The online time counts from the new day, so it
    // is below 2 and not 31.
    Play(2);
    EXPECT_EQ(dayChanges, 1);
    EXPECT_LT(GameManager::Instance()->TodayOnlineTime, 2);
    EXPECT_EQ(TaskOf(kLoginTask).Status, TaskInfo::kDone);
    EXPECT_THAT(Stored(), HasSubstr(R"("TodayGoldAdCount":0)"));

    SetClock(kMidnight + 3 * kDay);
    Play(2);
    EXPECT_EQ(dayChanges, 2);

    SetClock(kMidnight);
    Play(2);
    EXPECT_EQ(dayChanges, 2);
}

TEST_F(GameClock, ClosingRightAfterASuspendedNightStillBeginsTheNewDay) {
    Launch();
    Data::FinishTask(kLoginTask);
    SetClock(kMidnight + kHour);
    // The quit saves at 01:00 of the new day. If it stamped the record without beginning that day,
    // the launch at 02:00 would find the same date and leave the login task claimed.
    platform::Frame::Quit();
    Launch(kMidnight + 2 * kHour);
    EXPECT_EQ(TaskOf(kLoginTask).Status, TaskInfo::kDone);
}

TEST_F(GameClock, DoesNothingBeforeItsInit) {
    Preferences::SetString(Data::UserDataKey, R"({"Level":7})");
    GameManager::Instance();
    // 31 s is past the regular save, and a quit saves as well. Without Init no record is loaded,
    // and saving one would overwrite the stored Level 7.
    Play(31);
    platform::Frame::Quit();
    EXPECT_EQ(Stored(), R"({"Level":7})");
}

TEST_F(GameClock, StampsAreUnixTimeInAnyZone) {
    Launch();
    Play(1.25);
    EXPECT_EQ(TimeUtil::GetTimeStamp(), kStart + 1);
    EXPECT_EQ(TimeUtil::GetTimeStampWM(), kStartTime * 1000 + 1250);
    EXPECT_EQ(TimeUtil::GetLocalTimeStamp(), kStart + 1 + 8 * kHour);
    // Halves go to the even second: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(TimeUtil::ToTimeSpawn(TimeUtil::UnixStartTime + 2500ms), 2);
    EXPECT_EQ(TimeUtil::ToTimeSpawn(TimeUtil::UnixStartTime + 3500ms), 4);
}

TEST_F(GameClock, SummerTimeMovesNoStamp) {
    Launch();
    Data::ChangeEnergy(-1);
    Play(1);
    // The local clock jumps an hour ahead while the game runs.
    WallClock::SetManual(kStart + 1, 9h);
    Play(1);
    EXPECT_EQ(TimeUtil::GetTimeStamp(), kStart + 2);
    EXPECT_EQ(TimeUtil::GetLocalTimeStamp(), kStart + 2 + 9 * kHour);
    // By local time more than 3600 s went by, enough for a point; by Unix time it was 2 s of the
    // 300 a point takes.
    EXPECT_EQ(Record().Energy, 4) << "the skipped hour did not pass";
}

}  // namespace
}  // namespace Game
