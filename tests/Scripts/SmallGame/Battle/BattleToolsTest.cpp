/*
 * Checks the battle's weighted lists, its seeded random generator and its campaign module against
 * fixed results. The list tests start from MakeList and mostly read the order back as letters, so
 * a misplaced item shows at once. Each draw moves a generator's state on, so the order of the
 * draws is part of what is expected. The module tests put their own rows into the config tables
 * and query energy, stages and request times.
 */
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "Scripts/ClientManager.h"
#include "Scripts/Config/Config.h"
#include "Scripts/SmallGame/Battle/Tools/JRandom.h"
#include "Scripts/SmallGame/Battle/Tools/PriorityList.h"
#include "support/RuntimeTest.h"

namespace SmallGame {
namespace {

using QuorvelFramework::PriorityList;
using QuorvelFramework::PriorityLongList;
using testing::ElementsAre;

using Item = std::pair<int, char>;
using List = PriorityList<Item>;

List MakeList() {
    List list([](const Item& item) { return item.first; });
    for (const Item& item : {Item{3, 'b'}, {5, 'e'}, {3, 'c'}, {1, 'a'}, {3, 'd'}}) list.AddLast(item);
    return list;
}

std::string Letters(const List& list) {
    std::string letters;
    for (const Item& item : list) letters += item.second;
    return letters;
}

TEST(PriorityLists, EachWayOfAddingPlacesAnItemAmongItsEquals) {
    // The equals b, c and d fill places 1 to 3. AddFrist and AddLast use the ends of that run,
    // while Add lands inside it, at place 2.
    const std::pair<void (List::*)(Item), const char*> cases[] = {
        {&List::AddFrist, "aXbcde"}, {&List::Add, "abXcde"}, {&List::AddLast, "abcdXe"}};
    for (const auto& [add, expected] : cases) {
        List list = MakeList();
        (list.*add)({3, 'X'});
        EXPECT_EQ(Letters(list), expected);
    }
}

TEST(PriorityLists, SearchesFindRunsOrWhereTheyWouldBegin) {
    List list = MakeList();
    // A result holds the run's length, its first place and whether it was found. Weight 3 gives
    // {3, 1, true}; weight 4 is absent, so its length is 0 and place 4, before e, is where it
    // would go.
    const std::pair<int, List::Result> cases[] = {
        {0, {0, 0, false}}, {1, {1, 0, true}}, {3, {3, 1, true}}, {4, {0, 4, false}}, {9, {0, 5, false}}};
    for (const auto& [weight, run] : cases) EXPECT_EQ(list.IndexResult(weight), run) << weight;

    EXPECT_FALSE(list.Remove({3, 'e'}));
    EXPECT_TRUE(list.Remove({3, 'd'}));
    // Raising a's weight in place leaves it at the front, where a search for 7 misses it; Sort
    // then moves it to the end.
    list.GetList().front().first = 7;
    EXPECT_FALSE(list.Contains({7, 'a'}));
    list.Sort();
    EXPECT_EQ(Letters(list), "bcea");

    // Out of order through GetList(), a run is measured from its first item onward.
    list.GetList() = {{0, 'w'}, {1, 'x'}, {0, 'y'}, {0, 'z'}};
    EXPECT_EQ(list.IndexResult(0), (List::Result{4, 0, true}));
}

TEST(PriorityLists, WeightsAreOrderedOverTheirWholeRange) {
    PriorityList<int> narrow([](int item) { return item; });
    // Ordering by subtraction would fail here: INT_MIN - INT_MAX doesn't fit in an int and would
    // wrap to 1, making the smallest weight look larger.
    for (const int item : {INT_MAX, INT_MIN, 1}) narrow.Add(item);
    EXPECT_THAT(narrow.ToList(), ElementsAre(INT_MIN, 1, INT_MAX));

    PriorityLongList<std::int64_t> wide([](std::int64_t item) { return item; });
    for (const std::int64_t item : {INT64_MAX, INT64_MIN}) wide.Add(item);
    EXPECT_THAT(wide.ToList(), ElementsAre(INT64_MIN, INT64_MAX));

    // Setting a comparer empties the list, so the three earlier numbers are missing from the
    // result below.
    narrow.SetComparer([](int item) { return item; }, [](int a, int b) { return b - a; });
    for (const int item : {1, 2}) narrow.Add(item);
    EXPECT_THAT(narrow.ToList(), ElementsAre(2, 1));
}

TEST(PriorityLists, MisuseThrows) {
    List list = MakeList();
    EXPECT_THROW(list[5], std::out_of_range);
    EXPECT_THROW(list.RemoveAt(-1), std::out_of_range);
    const auto addWhileWalking = [&] {
        for (const Item& item : list) list.Add(item);
    };
    EXPECT_THROW(addWhileWalking(), std::logic_error);
}

TEST(SeededGenerator, FollowsTheCLibrarysSequence) {
    // Seed 0 gives the multiplier as the first state.
    unsigned short state[] = {0xE66D, 0xDEEC, 0x5};
    JRandom random(0);
    // Next, nrand48 and jrand48 each take one step per call, so the two states stay level only
    // while the calls are paired. The first pair compares 31 bits without a sign, the second 32
    // bits with one.
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(random.Next(31), nrand48(state));
        ASSERT_EQ(random.Next(32), jrand48(state));
    }
}

// The expected values were worked out apart from this code, in unbounded integers.
TEST(SeededGenerator, BoundedDrawsMatchKnownValues) {
    // This bound fits only once into the 31-bit range, so an even draw has to discard nearly half
    // of the raw values, and each discarded one uses up a state.
    constexpr int kOftenRedrawn = (1 << 30) + 1;
    JRandom random(-7);
    std::vector<int> draws;
    for (const int bound : {0, 1, 8, 10, 1000, kOftenRedrawn, kOftenRedrawn, kOftenRedrawn, kOftenRedrawn}) {
        draws.push_back(random.Range(bound));
    }
    EXPECT_THAT(draws, ElementsAre(0, 0, 5, 7, 478, 314447087, 677675436, 184135245, 425474944));
    EXPECT_EQ(random.Range(-5, 5), 2);
    EXPECT_EQ(random.Range(-0.5f, 1.5f), 0.421f);
    EXPECT_EQ(random.NextLong(), -1849135647554627033);
    EXPECT_EQ(random.NextFloat(), 2891104 / 16777216.0f);
    EXPECT_EQ(JRandom::BitTo(-1, 60), 15);
}

// Worked out like the values above. Each draw comes from a new generator of seed 0, whose first state is
// 0xBB20B4600A74 (the multiplier times itself plus 11, in 48 bits).
TEST(SeededGenerator, EveryBitCountShiftsTheStateRightOrLeft) {
    // The state is shifted right by 48 minus the bit count and cut to 32 bits: 16 bits leave
    // 0xBB20, or 47904, and 49 shifts left by one. A count of -100 would mean a shift by 148,
    // which C++ leaves undefined, yet 0 is expected.
    const std::pair<int, std::int32_t> cases[] = {{INT_MIN, 0},
                                                  {-100, 0},
                                                  {0, 0},
                                                  {1, 1},
                                                  {16, 47904},
                                                  {31, 1569741360},
                                                  {32, -1155484576},
                                                  {33, 1983998144},
                                                  {48, -1268774284},
                                                  {49, 1757418728},
                                                  {79, 0},
                                                  {INT_MAX, 0}};
    for (const auto& [bits, drawn] : cases) EXPECT_EQ(JRandom(0).Next(bits), drawn) << bits;
}

TEST(SeededGenerator, FloatRangesCountThousandthsInThirtyTwoBits) {
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    // In thousandths 1.5e6 still fits in 32 bits, but 3e6 doesn't and stops at the largest int,
    // giving 2147483.647. A bound that isn't a number counts as 0.
    const struct {
        float Min, Max, Drawn;
    } cases[] = {{1.5e6f, 1.6e6f, 1577934.75f}, {-2e6f, -1.5e6f, -1922065.25f}, {1.5e6f, 1.5e6f, 1.5e6f},
                 {3e6f, 3e6f, 2147483.647f},    {-3e6f, -3e6f, -2147483.648f},  {kNaN, kNaN, 0}};
    for (const auto& row : cases) EXPECT_EQ(JRandom(-7).Range(row.Min, row.Max), row.Drawn) << row.Min;
}

class BattleModule : public support::RuntimeTest {
protected:
    void AddStage(int plan, int stage, cfg::tower_game_stage_summaryProperty& row) {
        UseResourcesFrom(TestData("Battle"));
        auto& table = Config::Table().TowerGameStageSummaryAsset();
        // The table keeps the row's address, so the row must outlive the queries. The stage added
        // last counts as the plan's highest.
        table.dic[plan][stage] = &row;
        table.maxDic[plan] = stage;
    }

    SmallGameModule& campaign = Game::ClientManager::SmallGame();
};

TEST_F(BattleModule, AGeneratorWithoutASeedTakesTheTicksSinceTheYearOne) {
    EXPECT_EQ(JRandom().NextLong(), JRandom((62135596800 + kStartTime) * 10000000).NextLong());
}

TEST_F(BattleModule, EnergyRecoversUpToTen) {
    // Next and Full count from Stored, not Current: 3 is seven points short of ten, and 7 times
    // 100 is 700. From ten upward both are -1.
    const struct {
        int Stored, Current, Next, Full;
    } cases[] = {{3, 4, 100, 700}, {9, 10, 100, 100}, {10, 10, -1, -1}, {12, 12, -1, -1}};
    for (const auto& row : cases) {
        campaign.energy = row.Stored;
        EXPECT_EQ(campaign.RealEnergy().GetCurrentEnergy(), row.Current);
        EXPECT_EQ(campaign.RealEnergy().GetNextEnergyRecoverTime(), row.Next);
        EXPECT_EQ(campaign.RealEnergy().GetRecoverFullEnergyTime(), row.Full);
    }
    campaign.energy = -1;
    EXPECT_FALSE(campaign.IsEnoughEnergy());
    campaign.SetLoadSpecialLevel(1);
    EXPECT_TRUE(campaign.IsEnoughEnergy());
}

TEST_F(BattleModule, StagesFallBackOnTheDefaultPlan) {
    cfg::tower_game_stage_summaryProperty own, fallback, special;
    own.StageSubtitle = "own";
    fallback.NewPlayerStageReplay = 2;
    special.GameReward.resize(2);
    AddStage(5, 1, own);
    AddStage(3, 2, fallback);
    AddStage(1001, 7, special);
    campaign.SetPlayerPlan(5);
    campaign.TowerStageProgress = 2;
    const SmallGameBranch& branch = campaign.Branch;

    EXPECT_TRUE(campaign.SetLoadNormalLevel());
    EXPECT_EQ(campaign.GetMustRunWaveID(), 2);
    EXPECT_EQ(branch.GetSpecialReward(7)->size(), 2u);
    EXPECT_THAT((std::vector{branch.GetNormalLevelTitle(1), branch.GetNormalSubtTitle(1),
                             branch.GetNormalSubtTitle(2), branch.GetSpecialLevelTitle(7)}),
                ElementsAre("特殊战", "二级标题", "", "塔楼战"));
    EXPECT_EQ(branch.GetResultButtonType(9, 5), -1);
    EXPECT_THAT(TakeInfos(),
                ElementsAre("normal:2,plan:5,default:3", "找不到关卡配置:当前方案5, 默认方案3, 关卡:9"));

    campaign.TowerStageProgress = 3;
    // Progress 3 lies beyond the last stage of plan 5, which is 1, and of the default plan 3,
    // which is 2. Plans 1000 and 3000 still report no end.
    for (const auto& [plan, isPastTheEnd] :
         {std::pair{5, true}, {1000, false}, {3000, false}, {3001, true}}) {
        campaign.SetPlayerPlan(plan);
        EXPECT_EQ(campaign.IsMaxStage(), isPastTheEnd) << plan;
    }
}

TEST_F(BattleModule, RequestsAreTimedFromTheStart) {
    // One second passes before the request, so a time taken from the start of the test would end
    // as 4, not 3. Eleven further steps make 2.75 seconds; the twelfth reaches 3, where the quit
    // time is over.
    Step(4, 0.25);
    campaign.RequestStartGame();
    Step(11, 0.25);
    EXPECT_TRUE(campaign.CheckInQuitTime());
    Step(1, 0.25);
    EXPECT_FALSE(campaign.CheckInQuitTime());

    campaign.IsPlaying = true;
    campaign.RequestEndGame(true, {}, false);
    campaign.RequestEndGame(true, {}, false);
    EXPECT_THAT(TakeInfos(), ElementsAre("real use time:3", "游戏没有开始"));
}

}  // namespace
}  // namespace SmallGame
