
/*
 * Runs battles as a whole rather than rule by rule: how frame time turns into ticks, how a battle
 * is started, halted and torn down, how the computer's opponents plan, and whether long random
 * play stays consistent. The driver tests mostly go through the server's Update with chosen frame
 * lengths, while the tests of the opponents step ticks directly and read the outcome from the road
 * reports. The current battle is reached through the shared Contexs, so another server cannot
 * start one until the old one is cleared. The last part plays thousands of ticks with random
 * interference, checks the state after each tick and folds it into a hash that has to repeat.
 */
#include "Scripts/ClientManager.h"
#include "Scripts/SmallGame/Battle/BattleTest.h"
#include "Scripts/SmallGame/Battle/Compoent/OstrunAIComponent.h"
#include "Scripts/SmallGame/Battle/Compoent/RandomAIComponent.h"
#include "Scripts/SmallGame/Battle/Entity/EntityExtension.h"
#include "Scripts/SmallGame/Battle/System/AI/OstrunAICoreEx.h"
#include "Scripts/SmallGame/Battle/System/AI/RandomAISystem.h"
#include "Scripts/SmallGame/Battle/System/AI/RandomLinks.h"
#include "Scripts/SmallGame/Battle/System/WinSystem.h"
#include "Scripts/SmallGame/Battle/Tools/SortEntityGroup.h"
#include "Scripts/SmallGame/Battle/Utils/TimeUtils.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace SmallGame {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

// Adds frames of a chosen length to the fixture, so that the server decides by itself how many
// ticks are due.
class BattleDriver : public BattleTest {
protected:
    // Moves the clock on by one frame and lets the server catch up, which may take no tick or
    // many. The result is a difference of Now(), so it holds as long as the same battle is running
    // before and after.
    int TicksInFrame(double seconds) {
        const int before = Now();
        Step(1, seconds);
        server.Update();
        return Now() - before;
    }
};

// Time has to exceed a step, not just reach it: the first 0.025 runs nothing, and the second makes
// 0.05, runs one tick and leaves 0.025. With 0.02 more there is 0.045, one tick and 0.02 left. At
// scale 4 a frame of 0.25 counts as 1 second, and 1.02 / 0.025 gives 40 ticks with 0.02 left over.
TEST_F(BattleDriver, ATickRunsForEachStepThatTheScaledTimeExceeds) {
    // Updating before a battle has started must do no harm.
    server.Update();
    Start({{}});
    EXPECT_EQ(Contex().Time()->Frame, 40);
    EXPECT_EQ(TicksInFrame(0.025), 0);
    EXPECT_EQ(TicksInFrame(0.025), 1);
    EXPECT_EQ(TicksInFrame(0), 0);
    EXPECT_EQ(TicksInFrame(0.02), 1);
    Time::SetScale(4);
    EXPECT_EQ(TicksInFrame(0.25), 40);

    TimeUtils::SetIsStop(true);
    EXPECT_EQ(TicksInFrame(0.25), 0);
    TimeUtils::SetIsStop(false);
    // At scale 4 this frame adds 0.02. With the 0.02 from before the stop it would make 0.04 and
    // run a tick.
    EXPECT_EQ(TicksInFrame(0.005), 0) << "the stop has dropped the remainder";
}

TEST_F(BattleDriver, TheFunctionKeysChangeTheStepWithinBoundsForOneBattle) {
    const auto press = [&](Key key, int times) {
        for (int i = 0; i < times; ++i) {
            Input::PressKey(key);
            // An update has to see each press, and a frame of no length adds no time to the
            // battle.
            TicksInFrame(0);
        }
    };
    Start({{}});
    press(Key::F1, 1);
    // F1 halves the step to 0.0125, and 0.11 holds 8 of those.
    EXPECT_EQ(TicksInFrame(0.11), 8);
    press(Key::F1, 200);
    // The step stays within a factor of 64 either way, however often a key is pressed. Halving and
    // doubling are exact in floating point, so the bounds can be compared for equality.
    EXPECT_EQ(TimeUtils::FrameTime(), 0.025f / 64);
    press(Key::F2, 200);
    EXPECT_EQ(TimeUtils::FrameTime(), 0.025f * 64);

    Start({{}});
    // The new battle is back at 0.025, and 0.11 holds 4 of those.
    EXPECT_EQ(TicksInFrame(0.11), 4);
}

TEST_F(BattleDriver, TearDownEmptiesTheOldBattleAndGivesAFreshOne) {
    Start({{}, {}});
    // Left in the queue on purpose, so that the tear-down has an order to throw away.
    InputOrder::Link("1", "2");
    const auto old = Contexs::Ins().ServerHelp();

    server.Clear();
    // A second clear finds no battle and must pass quietly, as must the frame below that runs
    // without one.
    server.Clear();
    TimeUtils::SetFrameTime(0.01f);
    Step();
    server.Update();

    EXPECT_EQ(old->Game().GetEntitys().size(), 0u);
    EXPECT_EQ(IntentExtension::Order(old->Intent()).OrderCount(), 0);
    EXPECT_NE(&Contex(), &old->Game());
    EXPECT_FALSE(ContexExtension::HasCurUIDEntity(Contex(), "1"));
    // Ids start over at 0 in the fresh battle.
    EXPECT_EQ(Contex().CreateEntity().CreateID(), 0);
}

TEST_F(BattleDriver, ABattleThatAnotherServerToreDownStandsStill) {
    Start({{}, {}});
    SmallGameServer other;
    // A second server may not start while a battle stands, and its failed attempt must leave the
    // running battle with its own server, as the tick below shows.
    EXPECT_THROW(other.Init(SoldierViews::None), std::logic_error);
    Tick();
    EXPECT_EQ(Now(), 1);

    // With the old battle gone the other server can start one. Now() reads that new battle, and it
    // stays at 0 because the first server does not drive what it has not started.
    Contexs::Ins().Clear();
    other.Init(SoldierViews::None);
    Tick();
    EXPECT_EQ(Now(), 0);
}

TEST_F(BattleDriver, TheDisplayCannotTearTheBattleDownInTheMiddleOfATick) {
    struct Quitter : NullBattleDisplay {
        SmallGameServer* Server = nullptr;

        // Called from inside a tick, at a moment when the systems are still working on the
        // entities that Clear would remove.
        void ChangeTowerCamp(const std::shared_ptr<UnitData>&, int) override { Server->Clear(); }
    } quitter;
    quitter.Server = &server;
    Start({{}});
    Level().manager = quitter;

    // The first tick reports the tower's camp, which leads into the Clear above.
    EXPECT_THROW(Tick(), std::logic_error);
    // The exception must not leave the server believing that it is still within a tick, so a clear
    // from outside works again.
    server.Clear();
    EXPECT_EQ(Contex().Time(), nullptr);
}

TEST_F(BattleDriver, WithoutADisplayLinksAreDroppedAndCampChangesAreLogged) {
    Start({{}, {}});
    // Gets the reports of the first tick out of the way while there is still a display.
    Tick();
    TakeInfos();
    Level().manager = nullptr;
    InputOrder::Link("1", "2");
    Tower(2).SetFlag(2);
    Tick();

    EXPECT_THAT(RoadsOf(1), IsEmpty());
    EXPECT_THAT(TakeInfos(), ElementsAre("False True"));
    EXPECT_THAT(TakeErrors(), ElementsAre("小游戏Manager为空"));
}

// The module's values are in ten-thousandths: 1000 appears as 0.1, and -4000 as -0.4. The
// tutorial's battle starts with the module still set to them, yet has buffs of its own.
TEST_F(BattleDriver, StartUpTakesTheBuffsFromTheModuleOrTheTutorial) {
    SmallGameModule& battleModule = Game::ClientManager::SmallGame();
    battleModule.LevelDifficultyValue = 1000;
    battleModule.GirlBuffValue = 3000;
    battleModule.AiGameSpeed = -4000;
    battleModule.DayGameSpeed = 5000;
    battleModule.LoseTimes = 6;
    Start({});
    EXPECT_THAT(TakeInfos(), ElementsAre("开始初始化",
                                         "当前Buff:\n编辑器输入Buff:0\n难度增益Buff:0.1\n美女增益Buff:0."
                                         "3\nAI削弱Buff:-0.4\n每日Buff:0.5"));
    EXPECT_EQ(Level().LoseTime, 6);

    NoviceIntent tutorial;
    tutorial.Level = 1;
    Start({{2}}, tutorial);
    EXPECT_FLOAT_EQ(Buffs().GetMyUpBuff(), 1.7f);
    EXPECT_FLOAT_EQ(Buffs().GetAllBuff(), 2);
    EXPECT_FLOAT_EQ(Buffs().GetEnemyBuff(), 1.2f);
    EXPECT_EQ(ContexExtension::GetCurFlagEntity(Contex(), 2).Count(), 1) << "the tower, and no controller";
}

// Camp 3 counts as an opponent and the neutral tower does not. Camp 3's tower changes sides before
// update 11, so updates 11 to 20 are the ten without opponents, and the halt comes at 20 and not
// earlier.
TEST_F(BattleDriver, TheWinCheckHaltsTheBattleOnItsTenthTickWithoutOpponents) {
    Start({{0}, {1}, {3}});
    // Run by hand apart from the server, so that nothing else acts on the towers between two
    // updates.
    WinSystem system(Contexs::Ins().ServerHelp());
    for (int tick = 1; tick <= 20; ++tick) {
        if (tick == 11) Tower(3).SetFlag(kPlayerCamp);
        system.Update();
        EXPECT_EQ(TimeUtils::IsStop(), tick == 20) << tick;
    }
}

TEST_F(BattleDriver, AnEntityWithoutAContextGetsANewBlankRecordEachTime) {
    const GameEntity stray;
    GameInfo& first = EntityExtension::GetInfo(stray);
    first.MaxExp = 5;
    // Asking again must neither return the changed record nor make the first reference invalid.
    // Each of the two calls logs its own error.
    const GameInfo& second = EntityExtension::GetInfo(stray);
    EXPECT_NE(&first, &second);
    EXPECT_EQ(second.MaxExp, 1);
    EXPECT_EQ(first.MaxExp, 5) << "the second record leaves the first alone";
    EXPECT_THAT(TakeErrors(), ElementsAre("Entity中CreateContex不存在", "Entity中CreateContex不存在"));
}

TEST_F(BattleDriver, ASortedGroupYieldsNothingAndLetsGoOfItsGroup) {
    GameGroup& group = Contex().GetGroup(GameMatcher::AllOf({GameMatcher::Level}));
    {
        QuorvelFramework::Battle::SortEntityGroup sorted;
        sorted.Init(group, 0, [](const Varnel::IComponent&) { return 1; });
        // This entity matches the group, so the empty result below is not for want of members.
        Contex().CreateEntity().SetLevel(1);
        EXPECT_THAT(sorted.GetEnumerator(), IsEmpty());
    }
    // The sorted group went out of scope above, so no handler of its own may be left on the group,
    // where a later entity would still call it.
    EXPECT_TRUE(group.OnEntityAdd.Empty());
}

class Opponents : public BattleTest {
protected:
    // The switch belongs to the class and not to a battle, so it is set before a test's first
    // Start.
    Opponents() { CreateInitSystem::SetIsOpenAllLine(false); }

    static GameGroup& Controllers() { return Contex().GetGroup(GameMatcher::AllOf({GameMatcher::OstrunAI})); }

    // The reports of the coming ticks, each after the tick it was made in.
    Texts Play(int ticks) {
        Texts timeline;
        for (int i = 0; i < ticks; ++i) {
            Tick();
            for (const std::string& report : TakeReports())
                timeline.push_back(fmt::format("{}: {}", Now() - 1, report));
        }
        return timeline;
    }
};

// The fifth entry is of kind 101 and not counted as a tower, so camp 3 has none and gets no
// controller. The two towers of camp 2 share one, and neither the player nor the neutral camp has
// any.
TEST_F(Opponents, OnlyTowersJoinTheBattleAndOnlyOpponentsGetAnAI) {
    Start({{1}, {2}, {0}, {2}, {3, 0, 101}});
    EXPECT_EQ(Level().TowerCount, 4);
    EXPECT_EQ(Contex().GetEntitys().size(), 1u + 4 + 3);
    EXPECT_EQ(Controllers().GetSingleEntity()->FlagCom()->FlagType, 2);
}

TEST_F(Opponents, RoadsAreValuedByCampKindLevelAndExistingRoads) {
    Start({{2, 5}, {2}, {2, 5}, {0, 4}, {1, 3, kTough}, {2}, {1}, {0}});
    // Written straight into the lists without orders or ticks, so that nothing else about the
    // towers changes before they are valued.
    for (const auto& [from, to] : {std::pair{1, "8"}, {6, "1"}, {7, "1"}, {3, "4"}, {3, "5"}}) {
        Tower(from).LinkRoadsCom()->CurRoads->push_back(to);
    }
    const OstrunAICore plain(Contexs::Server(), 2, Controllers(), 1);
    const OstrunAICoreEx variant(Contexs::Server(), 2, Controllers(), 1);
    const struct {
        Texts Targets;
        float Plain, Variant;
    } cases[] = {
        {{}, 0.225f, 0.225f},       {{"2"}, 0.56f, 0.56f},  // A friend.
        {{"3"}, 0.12f, 0.186f},                             // A friend at the top, with two roads.
        {{"4"}, 0.56f, 0.5853f},                            // A neutral tower.
        {{"5"}, 1.11f, 1.22f},                              // An enemy of a weak kind.
        {{"6"}, 0.41f, 0.41f},                              // A friend with a road to this tower.
        {{"7"}, 0.615f, 0.6755f},                           // An enemy with a road to this tower.
        {{"8"}, 0.615f, 0.643435f},                         // A road that stands.
        {{"2", "5"}, 3.32f, 3.54f}, {{"2", "4", "5", "6"}, 0.04f, 0.04f},
    };
    // Towers 2 and 6 differ by the road from 6 to tower 1 alone, which lowers the value from 0.56
    // to 0.41. The two ways of valuing agree on ordinary friends and part on opponents, neutral
    // towers and the friend at the top level.
    for (const auto& row : cases) {
        EXPECT_NEAR(plain.GetOutExp(Contex(), &Tower(1), row.Targets), row.Plain, 1e-5) << &row - cases;
        EXPECT_NEAR(variant.GetOutExp(Contex(), &Tower(1), row.Targets), row.Variant, 1e-5) << &row - cases;
    }
    EXPECT_NEAR(OstrunAICore::GetSort0(2), 1.32671, 1e-5);
}

// Tower 1 starts with a road to 2 and plans for 3, 4 and 5. As it can hold three roads at most,
// the last link would be refused if the old road were not cut first. A step takes 1 tick at speed
// 1 and 6 at speed 10, or 2 at speed 10 with UseAI set to 1.
TEST_F(Opponents, APlanBreaksFirstAndThenLinksOneRoadAStep) {
    const struct {
        float Speed;
        int UseAI;
        Texts Timeline;
    } cases[] = {
        {1, 0, {"0: +1>2", "2: -1>2", "3: +1>3", "4: +1>4", "5: +1>5"}},
        {10, 0, {"0: +1>2", "16: -1>2", "22: +1>3", "28: +1>4", "34: +1>5"}},
        {10, 1, {"0: +1>2", "4: -1>2", "6: +1>3", "8: +1>4", "10: +1>5"}},
    };
    for (const auto& row : cases) {
        Start({{2}, {1, 3, kSwift}, {0}, {0}, {1}});
        Level().Speed = row.Speed;
        Controllers().GetSingleEntity()->GetComponent<OstrunAIComponent>(ComponentType::OstrunAI)->UseAI =
            row.UseAI;
        // Gives the opponent a road that its plan has no use for; the "0: +1>2" in each timeline
        // is this order and not the plan.
        InputOrder::Link("1", "2");
        // Well beyond the last step at 34, so that anything the opponent did afterwards would
        // show.
        EXPECT_EQ(Play(70), row.Timeline);
    }
}

// Tower 2 links to 1 first. When tower 1 has its turn, a road to 2 would replace that one, as it
// does between towers of one camp, so it goes to the neutral tower 3 instead.
TEST_F(Opponents, TheLeastExposedTowerGoesFirstAndItsRoadIsNotReversedInThatCycle) {
    display.Hidden = {"3-2"};
    Start({{2}, {2, 1}, {0}});
    EXPECT_THAT(Play(9), ElementsAre("2: +2>1", "6: +1>3"));
}

// Over 30 ticks the single report is the test's own link: the opponent neither cuts the road nor
// lays another.
TEST_F(Opponents, ATowerThatHadBetterGrowKeepsTheRoadsItHas) {
    Start({{2, 2}, {0}});
    InputOrder::Link("1", "2");
    EXPECT_THAT(Play(30), ElementsAre("0: +1>2"));
}

TEST_F(Opponents, APlanForALostTowerRunsOutThoughTheNewOwnerLaysRoads) {
    // The hidden pairs leave tower 1 with sight of 2 alone and tower 3 with sight of 4 alone.
    display.Hidden = {"3-1", "4-1", "3-2"};
    Start({{2, 1}, {0}, {2, 1}, {0}});
    // Long enough for a plan to be made for tower 1, but too short for its first report.
    Tick(2);
    TowerUtils::ResetTowerData(Contex(), Tower(1), 1, kPlayerCamp);
    // Put in directly, so it makes no report, but the opponent's leftover plan now meets a tower
    // that has both a new owner and a road. That plan must end without touching it before tower 3
    // gets its turn.
    Tower(1).LinkRoadsCom()->CurRoads->push_back("4");
    EXPECT_THAT(Play(9), ElementsAre("5: +3>4"));
}

TEST_F(Opponents, TheReactionTimeComesFromTheStageThenTheSpeedThenADefault) {
    Start({{2}});
    cfg::tower_game_stage_summaryProperty stage;
    Level().pro = &stage;
    TakeInfos();
    // The last argument of the core scales the time, and the result is cut to a whole number: 30 *
    // 0.875 = 26.25 gives 26, a speed of 1 gives 0, and with neither set the default of 100 gives
    // 87.
    for (const auto& [stageTime, speed] : {std::pair{30, 1.0f}, {0, 1.0f}, {0, 0.0f}}) {
        stage.AiReactTime = stageTime;
        Level().Speed = speed;
        const OstrunAICore core(Contexs::Server(), 2, Controllers(), 0.875f);
    }
    EXPECT_THAT(TakeInfos(), ElementsAre("SetMax:26", "SetMax:0", "SetMax:87"));
}

TEST_F(Opponents, SeveralOpponentsReactAfterTimesDrawnFromBothEndsOfTheirRange) {
    // Seeds whose first draw has its top bits all clear, and all set.
    const std::pair<std::uint64_t, std::string> cases[] = {{0x61c8864680b583eb, "SetMax:85"},
                                                           {0x1161223a27132434, "SetMax:115"}};
    for (const auto& [seed, reaction] : cases) {
        Start({{2}, {3}});
        // With a speed of 100 the reaction time reads as a percentage: the range runs from 0.85 to
        // 1.15 of it.
        Level().Speed = 100;
        // Seeded after Start, so that nothing drawn while the battle is set up can use up the
        // first draw.
        Random::Shared() = Random(seed);
        TakeInfos();
        Tick();
        Texts reactions;
        std::ranges::copy_if(TakeInfos(), std::back_inserter(reactions),
                             [](const std::string& info) { return info.starts_with("SetMax:"); });
        ASSERT_EQ(reactions.size(), 2U);
        EXPECT_EQ(reactions[0], reaction) << "the first opponent's reaction";
    }
}

TEST_F(Opponents, RandomPlayOrdersRoadsAtItsOwnPace) {
    // Takes either kind of player, as both have an Update. The orders are drained here and not
    // carried out, so the tower stays without a road and can be ordered again.
    const auto orderTicks = [&](auto& player, int ticks) {
        std::vector<int> ordered;
        for (int tick = 1; tick <= ticks; ++tick) {
            player.Update();
            while (const auto order = IntentExtension::Order(Intent()).DequeueOrder()) {
                // Key, from and camp run together: a link from tower 2, given by camp 2.
                EXPECT_EQ(order->Key + order->P1 + std::to_string(order->Flag), "tower_link22");
                ordered.push_back(tick);
            }
        }
        return ordered;
    };
    Start({{1}, {2}});
    GameEntity& controller = *Controllers().GetSingleEntity();
    controller.AddComponent(std::make_unique<RandomAIComponent>());
    // With the tower last in its camp's set, every draw finds it.
    Tower(2).SetFlag(2);

    RandomAISystem system(Contexs::Ins().ServerHelp());
    // The first order comes at update 27 and the next ones 7 updates apart.
    EXPECT_THAT(orderTicks(system, 41), ElementsAre(27, 34, 41));
    OstrunAICore core(Contexs::Server(), 2, Controllers(), 1);
    core.SetRandom(JRandom(1));
    // With a random source set, the core orders roads too, but every 31 updates.
    EXPECT_THAT(orderTicks(core, 62), ElementsAre(31, 62));
}

TEST_F(Opponents, ARandomPickIsTheFirstTowerAtOrAfterTheDrawnPlace) {
    Start({{}, {}});
    Send(kFoot, kPlayerCamp, 1, 2);
    // The camp's set holds more than towers. It has five members here, among them the soldier, so
    // a drawn place may hit something that cannot lay a road.
    const GameEntitySet& camp = ContexExtension::GetCurFlagEntity(Contex(), kPlayerCamp);
    std::vector<const GameEntity*> picks;
    for (int drawn = 0; drawn <= 3; ++drawn) {
        // A wrong bound gets 99, which lies past the end and would spoil the picks. Place 0 holds
        // no tower and the search moves on to tower 1; from place 3 on there is none left, and the
        // result is null instead of a search from the start.
        picks.push_back(RandomLinks::RandomEntity(camp, [&](int bound) { return bound == 5 ? drawn : 99; }));
    }
    EXPECT_THAT(picks, ElementsAre(&Tower(1), &Tower(1), &Tower(2), nullptr));
}

// Plays long battles from a seed, with orders thrown in at random, and compares them by a hash of
// their state.
class RandomBattle : public Opponents {
protected:
    // Has to match the number of towers that PlayBattle starts with.
    static constexpr int kTowers = 9;

    // Plays one battle and gives a hash of its state after every tick.
    std::uint64_t PlayBattle(std::uint64_t seed) {
        Random::Shared() = Random(seed);
        // The interference has a generator of its own, so that its draws and those of the battle's
        // rules do not shift each other.
        Random chance(seed);
        Start(
            {{1, 5}, {2, 5, kTough}, {3, 4}, {0, 1}, {1, 5, kSwift}, {4, 3}, {0, 2, kTough}, {2, 5}, {3, 1}});
        Buffs().CreateBuff = Buffs().EnemyDeBuff = 2;

        std::uint64_t hash = 0;
        // Stops at the first failure, since a broken state would repeat the same messages for the
        // rest of the battle.
        for (int tick = 0; tick < 2500 && !HasFailure(); ++tick) {
            Interfere(chance);
            Tick();
            CheckEntities();
            for (int id = 1; id <= kTowers; ++id) CheckTower(id);
            // Multiplying before adding makes the order of the bytes count, and unsigned overflow
            // simply wraps. The cast gives the same value whether char is signed or not.
            for (const char byte : Describe()) hash = hash * 1099511628211 + static_cast<unsigned char>(byte);
            // Not part of the hash, and thrown away so that they do not pile up over 2500 ticks.
            TakeInfos();
        }
        return hash;
    }

private:
    // Which calls are made depends on the draws in the order written here. Adding, removing or
    // moving one shifts those after it and with them the expected hash.
    static void Interfere(Random& chance) {
        // Now and then a tower that does not exist.
        const std::string a = std::to_string(chance.Range(0, kTowers + 1));
        const std::string b = std::to_string(chance.Range(0, kTowers + 1));
        if (chance.Chance(0.2f)) InputOrder::Link(a, b);
        if (chance.Chance(0.1f)) InputOrder::Break(a, b);
        if (chance.Chance(0.005f)) MagicIntent::StopAll(Towers({a, b}), 1);
        if (chance.Chance(0.02f)) MagicIntent::AddSpeed(Towers({a}), 5000, 5000, 2);
        if (chance.Chance(0.02f)) MagicIntent::SetDefense(Towers({a}), 5000, 2);
        if (chance.Chance(0.03f)) MagicIntent::SetLevel(Towers({a}), static_cast<float>(chance.Range(-6, 7)));
    }

    // These marks belong to the inside of a tick. One that is left over would make the next tick
    // act on it again.
    static void CheckEntities() {
        for (const GameEntity* entity : Contex().GetEntitys()) {
            EXPECT_FALSE(entity->IsDestory() || entity->IsInAttack() || entity->SetLinkCom() ||
                         entity->BattleSetCom());
        }
        // One record per tower and per living soldier; a higher count would mean that the fallen
        // leave theirs behind.
        EXPECT_EQ(Contex().InfoCount(), kTowers + Soldiers().Count());
    }

    // The rules that tie a tower's parts together: it produces exactly while it has roads, and a
    // frozen one has none, neither out nor in.
    static void CheckTower(int id) {
        const std::string uid = std::to_string(id);
        EXPECT_TRUE(LevelOf(id) >= 1 && LevelOf(id) <= 5);
        EXPECT_EQ(RoadsOf(id).empty(), Tower(id).CreateSoldierCom() == nullptr);
        EXPECT_TRUE(!Tower(id).IsFrozen() || (RoadsOf(id).empty() && Info(id).InLink.empty()));
        for (int other = 1; other <= kTowers; ++other) {
            // Roads are kept at both ends, as a list at the start and as InLink at the target, and
            // the two must agree for each pair. Comparing counts also fails a road that stands
            // twice in the list but once in InLink.
            EXPECT_EQ(std::ranges::count(RoadsOf(other), uid), Info(id).InLink.count(std::to_string(other)))
                << other << " to " << id << " in tick " << Now();
        }
    }

    // Floats are written in hexadecimal, so that every bit counts.
    static std::string Describe() {
        std::string state;
        for (const std::string& report : TakeReports()) state += report;
        for (int id = 1; id <= kTowers; ++id)
            state += fmt::format("{} {} {:a};", CampOf(id), LevelOf(id), ExpOf(id));
        // Soldiers are written in the battle's own order, so a change in that order alters the
        // hash even if their values are the same.
        for (const GameEntity* soldier : Soldiers()) {
            state += fmt::format("{} {:a} {:a};", soldier->UIDCom()->UID, soldier->PosCom()->Pos.x,
                                 soldier->HealCom()->CurHeal);
        }
        return state;
    }
};

TEST_F(RandomBattle, KeepsItsInvariantsAndRepeatsBitForBit) {
    const std::uint64_t first = PlayBattle(1);
    // Another seed must give another hash, or the equal ones below would prove nothing about the
    // state.
    EXPECT_NE(PlayBattle(2), first);
    EXPECT_EQ(PlayBattle(1), first) << "though the pools now hold the components of other battles";
    // The same in every kind of build. A deliberate change of the rules changes it.
    EXPECT_EQ(first, 13121890280730045864u);
}

}  // namespace
}  // namespace SmallGame
