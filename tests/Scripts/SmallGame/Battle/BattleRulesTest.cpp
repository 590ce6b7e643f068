/*
 * Checks the rules of a battle on small fields set up by hand: how towers gain and lose levels and
 * owners, how roads are laid and cut, how soldiers are born, fight and arrive, and what magic
 * does. A test lays out its towers with Start, one brace of camp, level and kind per tower, and
 * then names them by their number from 1. Orders for roads and magic are queued, so they have no
 * effect until a Tick runs. Laid and cut roads are reported as texts such as "+1>2" and "-1>2".
 * The Take calls hand over what has gathered and empty it, so setup often ends with one whose
 * result is dropped.
 */
#include <limits>

#include "Scripts/SmallGame/Battle/BattleTest.h"
#include "Scripts/SmallGame/Battle/Utils/BattleUtils.h"

namespace SmallGame {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using TowerGrowth = BattleTest;
using Production = BattleTest;
using Roads = BattleTest;
using Combat = BattleTest;
using Magic = BattleTest;

// The base rate at level 2 is 0.1, and a camp's own buff raises it: 0.1 * (1 + 0.2) = 0.12 for the
// player, and the same for camp 2. The 9s sit in the buffs that must not count for their row, so a
// mix-up would show as a far higher rate. Neutral towers do not grow, and a magic of -1 adds
// nothing instead of bringing the rate down to zero.
TEST_F(TowerGrowth, TheRateFollowsCampAndBuffs) {
    const struct {
        int Camp;
        float PlayerBuff, EnemyBuff, Magic, Rate;
    } cases[] = {
        {0, 0.2f, 0.2f, 1, 0},  {1, 0.2f, 9, 0, 0.12f}, {1, 0, 0, 0.5f, 0.15f},
        {2, 9, 0.2f, 9, 0.12f}, {1, 0, 0, -1, 0.1f},
    };
    for (const auto& row : cases) {
        Start({{row.Camp, 2}});
        Buffs().CreateBuff = row.PlayerBuff;
        Buffs().CreateBuff_Girl = 9;
        Buffs().EnemyDeBuff = row.EnemyBuff;
        Info(1).Buff.BuffUpSpeed = row.Magic;
        EXPECT_FLOAT_EQ(TowerUtils::GetAddExpByLevel(Contex(), Tower(1), 2, row.Camp), row.Rate)
            << &row - cases;
    }
}

// Without a road, 20 ticks at 0.5 take the tower from 10 to 20. The tick that lays the road
// already adds nothing, and the tick that cuts it grows again, since 4 ticks bring the full 2
// points.
TEST_F(TowerGrowth, ExperienceGrowsOnlyWhileTheTowerHasNoRoad) {
    Start({{}, {}});
    Tower(1).SetExp(10);
    Tower(1).SetCreateExp(0, 0.5f);
    Tick(20);
    EXPECT_EQ(ExpOf(1), 20);

    InputOrder::Link("1", "2");
    Tick(30);
    EXPECT_EQ(ExpOf(1), 20);

    InputOrder::Break("1", "2");
    Tick(4);
    EXPECT_EQ(ExpOf(1), 22);
}

// A level's full experience is paid on the way up and credited on the way down. From level 1, 140
// - 50 - 80 leaves 10 at level 3; from level 3, -100 + 80 + 50 leaves 30 at level 1. With -131 one
// point is still missing at level 1, so the attacker's camp takes the tower and it starts at 0.
// Without an attacker the negative value just stays. Level 5 keeps no surplus, and infinity must
// come to rest there rather than climb forever.
TEST_F(TowerGrowth, ExperienceRaisesAndDropsLevelsUntilCapture) {
    const struct {
        int Level;
        float Exp;
        int Attacker, NewLevel;
        float NewExp;
        int NewCamp;
    } cases[] = {
        {1, 49, 0, 1, 49, 1},   {1, 50, 0, 2, 0, 1},
        {1, 140, 0, 3, 10, 1},  {4, 130, 0, 5, 0, 1},
        {5, 100, 0, 5, 0, 1},   {3, -30, 2, 2, 50, 1},
        {3, -100, 2, 1, 30, 1}, {3, -131, 2, 1, 0, 2},
        {1, -5, 0, 1, -5, 1},   {1, std::numeric_limits<float>::infinity(), 0, 5, 0, 1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        Start({{kPlayerCamp, row.Level}});
        Tower(1).SetExp(row.Exp);
        Info(1).LastAttackFlag = row.Attacker;
        Tick();
        EXPECT_EQ(Tower(1).ExpCom()->Exp, row.NewExp);
        // A tower may have as many roads as its level, up to three.
        EXPECT_EQ(Tower(1).LinkRoadsCom()->MaxCount, std::min(row.NewLevel, 3));
        // The tick reports the final values once: a jump from level 1 to 3 gives "1 level 3" and
        // nothing for level 2. The exchange also empties the list for the next row.
        EXPECT_EQ(std::exchange(display.Calls, {}),
                  (Texts{fmt::format("1 level {}", row.NewLevel), fmt::format("1 camp {}", row.NewCamp)}));
    }
}

TEST_F(TowerGrowth, ACapturedTowerLosesItsRoadsAndMagicButNotTheRoadsIntoIt) {
    Start({{}, {}, {}, {2}});
    InputOrder::Link("1", "2");
    InputOrder::Link("1", "3");
    InputOrder::Link("4", "1");
    MagicIntent::SetDefense(Towers({"1"}), 5000, 60);
    Tick();
    // Drops the reports of the three links, so that the later check sees the capture alone.
    TakeReports();

    // Far enough below zero to go through the remaining levels in one tick and hand the tower to
    // camp 2.
    Tower(1).SetExp(-1000);
    Info(1).LastAttackFlag = 2;
    Tick();

    EXPECT_TRUE(ContexExtension::GetCurFlagEntity(Contex(), 2).Contains(Tower(1)));
    EXPECT_FALSE(ContexExtension::GetCurFlagEntity(Contex(), 1).Contains(Tower(1)));
    EXPECT_THAT(TakeReports(), ElementsAre("-1>2", "-1>3"));
    EXPECT_EQ(Tower(1).CreateSoldierCom(), nullptr);
    EXPECT_EQ(Info(1).Buff.BuffDefenseVal, 0);
    // The magic was to last 60 seconds. It has to go together with its value, or its end would
    // later act on the new owner's tower.
    EXPECT_EQ(ContexExtension::GetCurBuffSameTarget(Contex(), "1").Count(), 0);
    // Towers 4 and 1 are now of one camp, and the road between them stays as it was laid.
    EXPECT_THAT(RoadsOf(4), ElementsAre("1"));
}

// The table lacks level 2, gives level 1 a production of zero and the top level no experience.
// Such values invite a division by zero or a level loop that does not end, so they are reported at
// start-up and the battle has to run on regardless.
TEST_F(TowerGrowth, AFaultyTowerTableIsReportedAndNeverHangsATick) {
    // The doubled braces come out of the inner format as single ones. The outer format takes the
    // finished rows as arguments and does not read their braces again.
    constexpr auto kRow =
        R"({{"id": {0}, "level": {0}, "tower_exp": {1}, "tower_line": 1, "tower_singleline_num": {2},
        "tower_doubleline_num": 1, "tower_tripleline_num": 1, "tower_levelup_speed": 1}})";
    WriteResource("Config/tower_game_towerasset.json",
                  fmt::format("[{}, {}]", fmt::format(kRow, 1, 10, 0), fmt::format(kRow, 3, 0, 1e-30)));
    Start({{1, 1}, {1, 2}, {1, 3}, {0, 0}});
    EXPECT_THAT(TakeErrors(), ElementsAre("等级1的出兵速度必须大于0", "缺少2", "2找不到配置表",
                                          "最高等级3的经验必须大于0", "错误等级:0", "0找不到配置表"));

    // Tower 1's zero production yields no soldier. Tower 3's 1e-30 is above zero and passes the
    // check, but the wait it leads to is far longer than these 50 ticks.
    InputOrder::Link("1", "2");
    InputOrder::Link("3", "2");
    Tower(4).SetExp(-1);
    Tick(50);

    EXPECT_EQ(Soldiers().Count(), 0);
    // What a level without a row in the table gets as its experience.
    EXPECT_EQ(Info(2).MaxExp, 99999);
    EXPECT_EQ(LevelOf(4), 0);
    // The zero production is reported once over the 50 ticks, not in each of them.
    EXPECT_THAT(TakeErrors(), ElementsAre("等级1的出兵速度必须大于0"));
}

// With one road and no buff a foot soldier takes 80 ticks. The buff divides that: 80 / (1 + 1) =
// 40 for the player and 80 / (1 + 3) = 20 for camp 2, each reading its own buff and not the 9 in
// the other. A buff of -1 would make the divisor zero, so that row expects the plain 80.
TEST_F(Production, TheIntervalFollowsRoadsKindAndBuffs) {
    const struct {
        int Camp, Kind, Roads;
        float PlayerBuff, EnemyBuff;
        int Interval;
    } cases[] = {
        {1, kFoot, 1, 0, 0, 80}, {1, kTough, 1, 0, 0, 133}, {1, kSwift, 2, 0, 0, 20}, {1, kFoot, 3, 0, 0, 10},
        {1, kFoot, 1, 1, 9, 40}, {2, kFoot, 1, 9, 3, 20},   {1, kFoot, 1, -1, 0, 80},
    };
    for (const auto& row : cases) {
        // Level 3 leaves room for the row with three roads, which lead to towers 2, 3 and 4.
        Start({{row.Camp, 3, row.Kind}, {}, {}, {}});
        Buffs().CreateBuff_Girl = row.PlayerBuff;
        Buffs().EnemyDeBuff = row.EnemyBuff;
        for (int road = 0; road < row.Roads; ++road) InputOrder::Link("1", std::to_string(road + 2));
        Tick();
        EXPECT_EQ(Info(1).CreateSoldierTick, row.Interval) << &row - cases;
    }
}

// The first birth waits the 80 ticks set before there were three roads, and the next one 10. The
// road to 3 is cut after the second birth, but the wait of 10 already running is kept, so the
// third comes at 100. From then on two roads mean 20 ticks, and the turns go 2, 4, 2.
TEST_F(Production, TheFirstSoldierKeepsTheOldIntervalAndTheRestTakeTheRoadsInTurn) {
    Start({{}, {}, {}, {}});
    for (const char* target : {"2", "3", "4"}) InputOrder::Link("1", target);
    Texts births;
    while (births.size() < 5) {
        // The next tick carries this out, and the check of the road count keeps it from being
        // ordered a second time.
        if (births.size() == 2 && RoadsOf(1).size() == 3) InputOrder::Break("1", "3");
        Tick();
        for (const GameEntity* soldier : Soldiers()) {
            // A soldier still on the spawn point was born in this tick; the older ones have walked
            // on.
            if (soldier->PosCom()->Pos != Info(1).SpPos) continue;
            // Now() has already moved on, so the tick that just ran is one less.
            births.push_back(fmt::format("{} to {}", Now() - 1, soldier->LinePointCom()->Dp));
            EXPECT_EQ(Contex().GetInfo(*soldier).Unit, Info(1).Unit);
        }
        // Ends the loop if the births stop coming.
        ASSERT_LT(Now(), 200);
    }
    EXPECT_THAT(births, ElementsAre("80 to 2", "90 to 3", "100 to 2", "120 to 4", "140 to 2"));
}

TEST_F(Roads, ALinkIsRefusedUnlessEveryRuleAllowsIt) {
    const struct {
        const char* Why;
        // Key, from, to and, if given, the camp that orders. Without a camp the order passes for a
        // tower that has an owner, but not for a neutral one.
        TowerOrder Order;
        bool IsLaid;
    } cases[] = {
        {"any camp", {"tower_link", "1", "2"}, true},
        {"the owner", {"tower_link", "1", "2", 1}, true},
        {"another camp", {"tower_link", "1", "2", 2}, false},
        {"neutral", {"tower_link", "2", "1"}, false},
        {"from a frozen tower", {"tower_link", "3", "1"}, false},
        {"to a frozen tower", {"tower_link", "1", "3"}, false},
        {"full", {"tower_link", "4", "1"}, false},
        {"laid already", {"tower_link", "5", "2"}, false},
        {"out of sight", {"tower_link", "1", "5"}, false},
        {"no such tower", {"tower_link", "1", "9"}, false},
        {"unknown key", {"output_link", "1", "2"}, false},
    };
    // Sight is looked up by road id, which puts the later text first, so "5-1" covers the link
    // from 1 to 5 as well.
    display.Hidden = {"5-1"};
    for (const auto& row : cases) {
        // Tower 2 is neutral, and tower 4 at level 1 has room for a single road.
        Start({{}, {0}, {}, {1, 1}, {}});
        MagicIntent::StopAll(Towers({"3"}), 9);
        // These two links fill tower 4 and lay the road that a later row asks tower 5 to lay
        // again.
        InputOrder::Link("4", "2");
        InputOrder::Link("5", "2");
        Tick();
        TakeReports();
        // Counted after the setup tick, so that a refused link which left an entity behind would
        // show. A link that is laid adds none either.
        const auto entities = Contex().GetEntitys().size();

        IntentExtension::Order(Intent()).EnqueueOrder(row.Order);
        Tick();

        EXPECT_EQ(TakeReports(), row.IsLaid ? Texts{"+1>2"} : Texts{}) << row.Why;
        EXPECT_EQ(Contex().GetEntitys().size(), entities) << row.Why;
    }
}

// Soldiers have ids just as towers do, so an order can name one. It must be ignored at either end
// of the road, without a report.
TEST_F(Roads, OnlyATowerEndsARoadOrBreaksOne) {
    Start({{}, {}});
    const std::string soldier = Send(kFoot, kPlayerCamp, 1, 2).UIDCom()->UID;
    InputOrder::Link("1", soldier);
    InputOrder::Break(soldier, "1");
    Tick();
    EXPECT_THAT(TakeReports(), IsEmpty());
    EXPECT_THAT(RoadsOf(1), IsEmpty());
}

// Towers 1 and 2 share a camp, so 1>2 is laid and the older 2>1 is cut a tick later. Towers 1 and
// 3 are opponents, and their two roads both stand.
TEST_F(Roads, ARoadBackReplacesTheOlderOneOnlyWithinACamp) {
    Start({{}, {}, {2}});
    InputOrder::Link("2", "1");
    InputOrder::Link("3", "1");
    InputOrder::Link("1", "2");
    InputOrder::Link("1", "3");
    Tick();
    EXPECT_THAT(TakeReports(), ElementsAre("+2>1", "+3>1", "+1>2", "+1>3"));
    Tick();
    EXPECT_THAT(TakeReports(), ElementsAre("-2>1"));
    // That was tower 2's last road, and a tower without roads has no production.
    EXPECT_EQ(Tower(2).CreateSoldierCom(), nullptr);

    GameUtils::SetBreak(2, "1", "3");
    Tick();
    EXPECT_THAT(RoadsOf(1), ElementsAre("2", "3")) << "a camp cannot break another's road";
}

// P1 and P2 name the ends of the one link that passes, in that direction. The break goes through
// although 1>3 was refused just before, so "-1>3" is reported with no "+1>3" ahead of it.
TEST_F(Roads, TheTutorialAllowsOneLinkAndAnyBreak) {
    NoviceIntent tutorial;
    tutorial.P1 = 1;
    tutorial.P2 = 2;
    Start({{}, {}, {}}, tutorial);
    InputOrder::Link("1", "3");
    InputOrder::Link("3", "2");
    InputOrder::Link("1", "2");
    InputOrder::Break("1", "3");
    Tick();
    EXPECT_THAT(TakeReports(), ElementsAre("+1>2", "-1>3"));
}

// Stage ids below 100 and above 999000 have the first soldier due at tick 5 instead of 80. The
// rows sit on both sides of each bound; 100 and 999000 themselves wait.
TEST_F(Roads, SomeStagesSendASoldierRightAfterALink) {
    cfg::tower_game_stage_summaryProperty stage;
    for (const auto& [stageId, due] : {std::pair{99, 5}, {100, 80}, {999000, 80}, {999001, 5}}) {
        Start({{}, {}});
        stage.StageId = stageId;
        // The level holds a pointer, so the stage has to outlive the ticks that read it.
        Level().pro = &stage;
        InputOrder::Link("1", "2");
        Tick();
        EXPECT_EQ(Tower(1).CreateSoldierCom()->Tick, due) << stageId;
    }
}

// Ids are compared as text, not as numbers: "3" sorts after "12" and goes first. Both orders of
// the two ends thus lead to the same line.
TEST_F(Roads, ARoadIdPutsTheLaterTextFirst) {
    EXPECT_EQ(GameUtils::GetLineUID("3", "12"), "3-12");
    const GameEntity& line = GameUtils::CreateLine(Contex(), "12", "3");
    EXPECT_EQ(ContexExtension::GetCurUIDEntity(Contex(), "3-12"), &line);
}

// A foot soldier needs 46 ticks for the stretch that a swift one crosses in 2. A step that long
// can carry a soldier beyond its target, and that has to count as an arrival. A road from a tower
// to itself ends in the first tick.
TEST_F(Combat, ASoldierArrivesNearItsTargetOrPastIt) {
    const struct {
        int Kind, Target, Ticks;
    } cases[] = {{kFoot, 2, 46}, {kSwift, 2, 2}, {kFoot, 1, 1}};
    for (const auto& row : cases) {
        Start({{}, {}});
        Send(row.Kind, kPlayerCamp, 1, row.Target, -0.01f);
        while (Soldiers().Count() > 0 && Now() < 99) Tick();
        // Soldiers that do not arrive end the loop at 99 ticks and fail here instead of hanging
        // the test.
        EXPECT_EQ(Now(), row.Ticks) << &row - cases;
    }
}

// One blow is enough to fell either fighter. The one struck first must still strike back in the
// same tick, or it would fall alone.
TEST_F(Combat, BothBlowsOfADuelLandAndOnlyTheFallenPlayTheirDeath) {
    Start({{}, {}, {2}});
    Tick();
    // Drops the level and camp calls that the first tick makes.
    display.Calls.clear();
    Send(kFoot, 1, 1, 3, 1).SetView(nullptr);
    Send(kFoot, 2, 3, 1, 1).SetView(nullptr);
    SendToGate(1, 1, 2).SetView(nullptr);
    // Four soldiers go, but three calls are expected, since this one was given no view. Of the
    // others the arrival vanishes and the two fighters die.
    SendToGate(1, 1, 2);
    Tick();

    EXPECT_EQ(Soldiers().Count(), 0);
    EXPECT_THAT(display.Calls, ElementsAre("vanish", "die", "die"));
}

TEST_F(Combat, SoldiersFightOneEnemyOfTheirOwnRoadEachTick) {
    Start({{}, {2}, {2}});
    // A braced list is evaluated from left to right, so the soldiers join the battle in the order
    // written here.
    const std::vector soldiers{&Send(kTough, 1, 1, 2, 0.5f), &Send(kTough, 1, 1, 2, 0.5f),
                               &Send(kTough, 2, 2, 1, 0.5f), &Send(kTough, 2, 2, 1, 0.2f),
                               &Send(kTough, 2, 3, 1, 1.5f)};
    const auto health = [&] {
        std::vector<float> values;
        for (const GameEntity* soldier : soldiers) values.push_back(soldier->HealCom()->CurHeal);
        return values;
    };
    Tick();
    // A blow takes 12 from 30. The first and the third soldier are a pair, the second finds that
    // enemy taken, the fourth stands at 0.2 instead of 0.5, and the fifth is on another road.
    EXPECT_THAT(health(), ElementsAre(18, 30, 18, 30, 30));
    Tick();
    EXPECT_THAT(health(), ElementsAre(6, 30, 6, 30, 30));
}

// The soldiers take their turns in the battle's order, and each fights the first enemy in its road's order.
// The two orders part when a soldier goes: on the road the last one takes its place, in the battle the last
// soldier of all, who walks another road.
TEST_F(Combat, OfTwoInReachOfOneEnemyTheFirstInTheBattlesOrderFights) {
    Start({{}, {2}, {}});
    GameEntity& gone = Send(kTough, 1, 1, 2, 0.9f);
    const GameEntity& first = Send(kTough, 1, 1, 2, 0.5f);
    const GameEntity& second = Send(kTough, 1, 1, 2, 0.5f);
    Send(kTough, 1, 1, 3);
    // On the road the gap is filled by "second", which gives second, first. In the battle it is
    // filled by the walker to tower 3, which gives walker, first, second. So "first" has its turn
    // before "second" and is the one to fight the enemy.
    gone.SetIsDestory(true);
    Tick();

    const GameEntity& enemy = Send(kTough, 2, 2, 1, 0.5f);
    Tick();
    EXPECT_EQ(first.HealCom()->CurHeal, 18);
    EXPECT_EQ(second.HealCom()->CurHeal, 30);
    EXPECT_EQ(enemy.HealCom()->CurHeal, 18);
}

// The foot soldier's 12 is scaled by the defender's kind: kinds 1 to 5 take 12 times their number,
// kind 6 and the swift take half.
TEST_F(Combat, TheAttackFactorFollowsTheDefendersKind) {
    Start({{}, {2, 3, kTough}, {}});
    const GameEntity& soldier = Send(kFoot, 1, 1, 2);
    for (const auto& [kind, damage] :
         {std::pair{1, 12}, {2, 24}, {3, 36}, {4, 48}, {5, 60}, {6, 6}, {kSwift, 6}}) {
        EXPECT_EQ(BattleUtils::GetAttack(soldier, kind), damage) << kind;
    }
    EXPECT_EQ(TowerUtils::GetOutExp(Contex(), &Tower(1), Texts{"2", "3"}), 3);
}

// Each tower starts at 45. A friend brings 7: level 3 shows 52, while level 1 passes 50, climbs
// and keeps 2. An enemy at level 3 loses 4 under a defence of 0.5 and remembers its attacker. At
// level 1 it falls, and the capture sets the experience and the attacker back to 0. A frozen tower
// takes the soldier in and changes nothing.
TEST_F(Combat, AnArrivalReinforcesBesiegesOrCaptures) {
    const struct {
        const char* What;
        int Camp, Level;
        bool IsFrozen;
        int NewCamp, NewLevel;
        float NewExp;
        int LastAttacker;
    } cases[] = {
        {"reinforce", 1, 3, false, 1, 3, 52, 0},        {"reinforce to a level", 1, 1, false, 1, 2, 2, 0},
        {"besiege", 2, 3, false, 2, 3, 41, 1},          {"capture", 2, 1, false, 1, 1, 0, 0},
        {"capture a neutral", 0, 1, false, 1, 1, 0, 0}, {"frozen friend", 1, 3, true, 1, 3, 45, 0},
        {"frozen enemy", 2, 1, true, 2, 1, 45, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.What);
        Start({{}, {row.Camp, row.Level}});
        Tower(2).SetExp(45);
        Tower(2).SetIsFrozen(row.IsFrozen);
        Info(2).Buff.BuffDefenseVal = 0.5f;
        SendToGate(kPlayerCamp, 1, 2);
        Tick();
        EXPECT_EQ(std::tuple(CampOf(2), LevelOf(2), Tower(2).ExpCom()->Exp, Info(2).LastAttackFlag),
                  std::tuple(row.NewCamp, row.NewLevel, row.NewExp, row.LastAttacker));
        EXPECT_EQ(Soldiers().Count(), 0);
    }
}

TEST_F(Combat, TopLevelTowersPassASoldierOnTwice) {
    Start({{}, {1, 5}, {1, 5}, {1, 5}, {2}});
    for (int id = 2; id <= 4; ++id) InputOrder::Link(std::to_string(id), std::to_string(id + 1));
    Tick();
    // Marks the soldier with tower 1's unit, so that the loop can tell whether the mark is handed
    // on.
    Contex().GetInfo(Send(kSwift, kPlayerCamp, 1, 2)).Unit = Info(1).Unit;

    std::set<std::string> uids;
    for (const char* road : {"2-1", "3-2", "4-3"}) {
        // Two ticks take a swift soldier over one road. It goes on as a new entity with an id of
        // its own, hence the three ids at the end.
        ASSERT_EQ(ContexExtension::GetCurRoadEntity(Contex(), road).Count(), 1) << road;
        const GameEntity& soldier = **Soldiers().begin();
        uids.insert(soldier.UIDCom()->UID);
        EXPECT_EQ(Contex().GetInfo(soldier).Unit, Info(1).Unit);
        Tick(2);
    }
    EXPECT_EQ(uids.size(), 3u);
    EXPECT_EQ(Soldiers().Count(), 0);
    // After two passes tower 4 keeps the soldier and gains 7, although it is at the top level too
    // and has a road to tower 5.
    EXPECT_EQ(ExpOf(4), 7);
}

TEST_F(Combat, ASoldierWaitsOutARoadToNowhere) {
    Start({{}, {1, 5}, {2}});
    *Tower(2).LinkRoadsCom()->CurRoads = {"9", "3"};
    // The first road of tower 2 leads to a tower that does not exist. That turn logs an error and
    // leaves the soldier waiting; the next tick takes the road to tower 3.
    SendToGate(kPlayerCamp, 1, 2);
    Tick(2);

    EXPECT_THAT(TakeErrors(), ElementsAre("9等于空"));
    EXPECT_EQ(ContexExtension::GetCurRoadEntity(Contex(), "3-2").Count(), 1);
}

TEST_F(Magic, AFreezeCutsAllRoadsAndStopsGrowthUntilTheTickAfterItsEnd) {
    Start({{}, {}, {}, {2}});
    InputOrder::Link("1", "2");
    InputOrder::Link("1", "3");
    InputOrder::Link("4", "1");
    Tick(100);
    TakeReports();
    TakeInfos();

    // Tower 9 does not exist and must not keep tower 1 from freezing. A tick is 0.025 seconds, so
    // 2.5 seconds are 100 ticks, and a freeze given in tick 100 is noted to end at 200.
    MagicIntent::StopAll(Towers({"9", "1"}), 2.5f);
    Tick();
    EXPECT_THAT(TakeReports(), ElementsAre("-1>2", "-1>3", "-4>1"));
    EXPECT_THAT(RoadsOf(4), IsEmpty());
    EXPECT_THAT(TakeInfos(),
                ElementsAre("创建魔法:StopAll 0 2.5", "开启冰冻1", "有效时间100", "设置BuffFrozen  1  200"));

    // Runs ticks 101 to 200, and the last of them still leaves the tower frozen. Tick 201 frees it
    // and lets it grow at once.
    Tick(100);
    EXPECT_TRUE(Tower(1).IsFrozen());
    EXPECT_EQ(ExpOf(1), 0);
    Tick();
    EXPECT_FALSE(Tower(1).IsFrozen());
    EXPECT_GT(ExpOf(1), 0);
}

// From level 3, a change of 0.9 is cut to 0, -9 stops at 1, and 1e30, which no int can hold, stops
// at 5. The tower is neutral and does not grow by itself, so its experience has to stay exactly
// 20.
TEST_F(Magic, LevelMagicIsTruncatedAndClampedAndLeavesTheExperience) {
    for (const auto& [change, level] : {std::pair{1.0f, 4}, {-9.0f, 1}, {0.9f, 3}, {1e30f, 5}}) {
        Start({{0, 3}});
        Tower(1).SetExp(20);
        MagicIntent::SetLevel(Towers({"1"}), change);
        Tick();
        EXPECT_EQ(LevelOf(1), level) << change;
        EXPECT_EQ(Tower(1).LinkRoadsCom()->MaxCount, std::min(level, 3));
        EXPECT_EQ(ExpOf(1), 20);
    }
}

TEST_F(Magic, SpeedActsAtTheNextRecomputationAndOnlyForThePlayer) {
    Start({{}, {2}, {0}});
    // Amounts are in ten-thousandths: 10000 becomes 1 and 2000 becomes 0.2.
    MagicIntent::AddSpeed(Towers({"1", "2"}), 10000, 2000, 60);
    Tick();
    EXPECT_THAT(TakeInfos(), IsSupersetOf({"创建魔法:SetCreateSpeed 1 60", "创建魔法:SetUpSpeed 0.2 60"}));
    // The buff is set, but the interval stays until it is worked out again, here by a new road.
    // Then it is 80 / (1 + 1) = 40 for the player, while the opponent's tower, named in the same
    // order, stays at 80.
    EXPECT_EQ(Info(1).CreateSoldierTick, 80);

    InputOrder::Link("1", "3");
    InputOrder::Link("2", "3");
    Tick();
    EXPECT_EQ(Info(1).CreateSoldierTick, 40);
    EXPECT_EQ(Info(2).CreateSoldierTick, 80);
}

TEST_F(Magic, BothSpeedOrdersActOnTheCastersListAsItStandsAtTheTick) {
    Start({{}, {}, {}});
    const auto towers = std::make_shared<MagicOrder::Towers>(MagicOrder::Towers{"1"});
    MagicIntent::AddSpeed(towers, 5000, 2000, 60);
    // Added after the call but before the tick. AddSpeed queues one order for each speed, and both
    // have to read the caller's own list for tower 2 to get the two values.
    towers->push_back("2");
    Tick();
    for (const auto& [id, speeds] : {std::pair{1, std::vector{0.5f, 0.2f}}, {2, {0.5f, 0.2f}}, {3, {0, 0}}}) {
        const BuffData& buff = Info(id).Buff;
        EXPECT_EQ(std::vector({buff.BuffCreateSpeed, buff.BuffUpSpeed}), speeds) << id;
    }
}

TEST_F(Magic, ALaterValueReplacesTheEarlierAndTheFirstTimerEndsIt) {
    Start({{}});
    const BuffData& buff = Info(1).Buff;
    const auto values = [&] {
        return std::vector{buff.BuffCreateSpeed, buff.BuffUpSpeed, buff.BuffDefenseVal};
    };
    // Orders with a time of 0 last until the tick after the one that sets them.
    MagicIntent::AddSpeed(Towers({"1"}), 1000, 1000, 0);
    MagicIntent::SetDefense(Towers({"1"}), 1000, 0);
    MagicIntent::AddSpeed(Towers({"1"}), 5000, 2500, 60);
    MagicIntent::SetDefense(Towers({"1"}), 7500, 1e30f);
    Tick();
    EXPECT_THAT(values(), ElementsAre(0.5f, 0.25f, 0.75f));
    // The timers of the first orders run out and clear the values, although these now come from
    // the later orders, which have time left.
    Tick();
    EXPECT_THAT(values(), ElementsAre(0, 0, 0));
    // Six timers were made and three have ended. Among those left is the one of 1e30 seconds,
    // which must not overflow into an early end.
    EXPECT_EQ(ContexExtension::GetCurBuffSameTarget(Contex(), "1").Count(), 3);
}

// A soldier has no level, so the level magic reports the missing component. The freeze aimed at
// the same soldier passes without an error.
TEST_F(Magic, LevelMagicOnASoldierIsReported) {
    Start({{}, {}});
    const std::string uid = Send(kFoot, 1, 1, 2).UIDCom()->UID;
    MagicIntent::SetLevel(Towers({uid}), 1);
    MagicIntent::StopAll(Towers({uid}), 1);
    Tick();
    EXPECT_THAT(TakeErrors(), ElementsAre("UID:" + uid + "没有组件Level"));
}

}  // namespace
}  // namespace SmallGame
