/*
 * Checks the tables behind `Config` in three layers: how JSON rows are read and refused, how the
 * lookups built from them answer, and whether the shipped numbers keep the rules of the game.
 * Tests on fixture data swap a table's text and restart the runtime so that the next use loads it.
 * Loading and indexing are separate steps: Config::Table() reads the rows, and Config::Init() adds
 * the lookups by level, the global parameters and the unit layouts. The asset-form table has its
 * own loading and its own init.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <map>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "Scripts/Config/Config.h"
#include "Scripts/Config/Gen/SerializationError.h"
#include "Scripts/Config/Gen/Vectors.h"
#include "Scripts/SmallGame/Fix/tower_game_levelAsset.h"
#include "engine/serialize/StringSerialize.h"
#include "platform/core/types/TypeRegistry.h"
#include "platform/storage/Files.h"
#include "support/RuntimeTest.h"

namespace {

using namespace platform;
using Game::TaskRewardStage;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Serves the small fixture tables as resources. Fixture() returns a fresh parsed copy on each
// call, so a test may edit it freely and hand the dump to Replace().
class Tables : public support::RuntimeTest {
protected:
    Tables() { UseResourcesFrom(TestData("tables")); }

    static Json Fixture(std::string_view table) {
        return Json::parse(platform::ReadFile(TestData(fmt::format("tables/Config/{}.json", table))));
    }

    // The next use of `Config` loads this text as the table.
    void Replace(std::string_view table, std::string_view text) {
        WriteResource(fmt::format("Config/{}.json", table), text);
        // Tables stay loaded once read, so writing the file alone would change nothing for a test
        // that has already used them.
        RestartRuntime();
    }

    // Ids 10 and 11 hold the stage scores and the stage rewards. They are replaced together
    // because the two lists are paired by position, while the other parameters keep their fixture
    // values.
    void ReplaceStageGlobals(const char* scores, const char* rewards) {
        Json rows = Fixture("tbglobal");
        for (Json& row : rows) {
            if (row["id"] == 10) row["Value"] = scores;
            if (row["id"] == 11) row["Value"] = rewards;
        }
        Replace("tbglobal", rows.dump());
    }
};

using GlobalParameters = Tables;
using LevelLayouts = Tables;
using AssetFormTable = support::RuntimeTest;
using ShippedTables = support::RuntimeTest;

// Each case spoils one place in a good table and expects the error to name the table, the row and
// the key. Rows count from 1, so "/2" is row 3; row 0 means that the table itself is not an array.
// The key is empty when the row as a whole is wrong, and dotted for a member of a nested object.
// Keys are case-sensitive: "value" does not stand in for "Value". Numbers must fit their type:
// 2147483648 is one above the largest int, and 1e39 exceeds the float range.
TEST_F(Tables, MalformedDataSaysWhereItIs) {
    const struct {
        const char* Table;
        // A JSON pointer, and what is put there.
        const char* Place;
        const char* Value;
        int Row;
        const char* Key;
    } cases[] = {
        {"tbglobal", "", "7", 0, ""},
        {"tbglobal", "/2", "[1]", 3, ""},
        {"tbglobal", "/1", R"({"id": 2})", 2, "Value"},
        {"tbglobal", "/1", R"({"id": 2, "value": "a"})", 2, "Value"},
        {"tbglobal", "/0/id", R"("7")", 1, "id"},
        {"tbglobal", "/0/id", "null", 1, "id"},
        {"tbglobal", "/0/id", "2147483648", 1, "id"},
        {"tbglobal", "/0/id", "-1e30", 1, "id"},
        {"tbglobal", "/0/Value", "7", 1, "Value"},
        {"task_tbdailytask", "/0/taskAward", "1", 1, "taskAward"},
        {"task_tbdailytask", "/0/taskConditionType", R"("PassLevel")", 1, "taskConditionType"},
        {"tower_game_towerasset", "/3/tower_levelup_speed", "1e39", 4, "tower_levelup_speed"},
        {"tower_game_magic_levelasset", "/0/tower_magic_effect", R"([1, "2"])", 1, "tower_magic_effect"},
        {"tower_game_stage_summaryasset", "/0/game_reward", "[1]", 1, "game_reward"},
        {"tower_game_stage_summaryasset", "/0/game_reward", R"([{"id": 1}])", 1, "game_reward.num"},
    };
    for (const auto& [table, place, value, row, key] : cases) {
        SCOPED_TRACE(fmt::format("{}{} = {}", table, place, value));
        Json rows = Fixture(table);
        // An empty pointer addresses the whole document, which is how the first case turns the
        // table into a plain 7.
        rows[Json::json_pointer(place)] = Json::parse(value);
        Replace(table, rows.dump());
        // The exception is caught by hand because its fields are compared, not only its type and
        // message.
        try {
            Config::Table();
            ADD_FAILURE() << "It loaded";
        } catch (const cfg::SerializationError& error) {
            EXPECT_EQ(std::tie(error.Table, error.Row, error.Key), std::tie(table, row, key));
            EXPECT_THAT(error.Where(), HasSubstr(table));
        }
        // The written text outlives a restart, so the good table goes back before the next case;
        // otherwise its damage would add to that of the following one.
        Replace(table, Fixture(table).dump());
    }
}

TEST_F(Tables, AFailedLoadKeepsNothingAndIsTriedAgain) {
    Replace("tbitem", "[");
    EXPECT_THAT(Config::Table, ThrowsMessage<std::runtime_error>(HasSubstr("Config/tbitem.json")));

    // The id 1.5 is cut to 1 and so repeats the first row's id. The second call has to fail in the
    // same way: had the first one left a half-filled set of tables behind, it would be returned
    // without an error.
    Replace("tbitem", R"([{"id": 1, "name": "", "iconRes": ""}, {"id": 1.5, "name": "", "iconRes": ""}])");
    EXPECT_THROW(Config::Table(), std::invalid_argument);
    EXPECT_THROW(Config::Table(), std::invalid_argument);

    Replace("tbitem", R"([{"id": 1, "name": "", "iconRes": ""}, {"id": 1, "name": "", "iconRes": ""}, 7])");
    EXPECT_THROW(Config::Table(), std::invalid_argument) << "the repeated id comes before the bad row";
}

TEST_F(Tables, RowsKeepTheirOrderAndAreFoundById) {
    // Ids lose their fraction towards zero, so 2.9 becomes 2 and -2.9 becomes -2, not -3. Unknown
    // members are ignored, and the order of members within a row does not matter.
    const cfg::TbGlobal table(
        Json::parse(R"([{"id": 2.9, "Value": "a", "extra": 1}, {"Value": "b", "id": -2.9}])"));
    EXPECT_EQ(&table.Get(2), &table.DataList()[0]);
    EXPECT_EQ(table[-2].Value, "b");
    // GetOrDefault answers a missing id with null where Get throws, so callers choose by whether
    // absence is expected.
    EXPECT_EQ(table.GetOrDefault(0), nullptr);
    EXPECT_THROW(table.Get(0), std::out_of_range);

    // This table is keyed by float, so 2.5 stays whole and a search for 2 finds nothing. 2.5 has
    // an exact binary form, which lets the lookup compare equal.
    Json row = {{"id", 2.5}};
    for (int kind = 1; kind <= 6; ++kind) row[fmt::format("soldier_atk_{}", kind)] = kind;
    const cfg::tower_game_atkAsset attacks(Json::array({row}));
    EXPECT_EQ(attacks.Get(2.5f).SoldierAtk6, 6);
    EXPECT_EQ(attacks.GetOrDefault(2), nullptr);

    EXPECT_EQ(cfg::vector3::Deserializevector3(Json::parse(R"({"x": 1, "y": 2, "z": 3})")).Z, 3);
}

TEST_F(Tables, RowsDescribeThemselves) {
    Json node = Fixture("task_tbdailytask")[0];
    const cfg::task::DailyTask task(node);
    EXPECT_EQ(task.ToString(),
              "{ id:1,randomTask:0,taskDesc:任务,taskConditionType:NumberOfLogins,taskConditionValue:[1],"
              "taskPointAward:20,taskAward:[1,50],}");
    // 9 has no name in the enum; it is still accepted and printed as a number, whereas the string
    // "PassLevel" is refused as malformed.
    node["taskConditionType"] = 9;
    EXPECT_THAT(cfg::task::DailyTask(node).ToString(), HasSubstr("taskConditionType:9,"));
    EXPECT_THAT(Config::Table().TowerGameStageSummaryAsset().Get(1).ToString(),
                HasSubstr("stageId:1,gameReward:[{ id:1,num:10,}],"));
}

TEST_F(Tables, TowersAreFoundByLevelOnceIndexed) {
    const auto& towers = Config::Table().TowerGameTowerAsset();
    // The rows are loaded by now, but the lookup by level is filled only by Config::Init. It fills
    // the same table object, so the reference taken before stays good.
    EXPECT_EQ(towers.GetProByLevel(1), nullptr);
    Config::Init();
    EXPECT_EQ(towers.MaxLevel, 3);
    EXPECT_EQ(towers.GetProByLevel(2), &towers.Get(4)) << "the later of two rows";
    EXPECT_EQ(towers.GetProByLevel(4), nullptr);
}

TEST_F(Tables, SkillsAreFoundAndDescribedByLevel) {
    Config::Init();
    const auto& levels = Config::Table().TowerGameMagicLevelAsset();
    EXPECT_EQ(levels.GetMaxLevel(101), 2);
    // A skill without level rows has the maximum 0, so callers need no separate check for its
    // existence.
    EXPECT_EQ(levels.GetMaxLevel(105), 0);
    // Here the first of two equal rows wins, while the tower lookup keeps the last; a shared
    // helper would have to preserve both.
    EXPECT_EQ(levels.GetLevelPro(101, 2), &levels.Get(1)) << "the first of two rows";

    const auto& skill = Config::Table().TowerGameMagicTypeAsset().Get(1);
    EXPECT_EQ(levels.GetSkillDesc(skill, 0), "冻结。持续<color=#F3F812>2.5</color>秒");
    EXPECT_EQ(levels.GetSkillDesc(skill, 2), "冻结。");
    // Level 3 lies past this skill's maximum of 2 and gives an empty text, not an error.
    EXPECT_EQ(levels.GetSkillDesc(skill, 3), "");
}

TEST_F(Tables, StagesAreGroupedOnlyOnRequest) {
    Config::Init();
    auto& stages = Config::Table().TowerGameStageSummaryAsset();
    // Config::Init leaves the grouping out, so code that reads `dic` or `maxDic` has to call the
    // table's own Init first.
    EXPECT_THAT(stages.dic, IsEmpty());
    stages.Init();
    // Indexing a map inserts a missing key, which is why `stages` is not const.
    EXPECT_EQ(stages.dic[1][1], &stages.Get(2));
    EXPECT_EQ(stages.maxDic, (std::map<int, int>{{1, 3}, {2, 0}}));
}

TEST_F(GlobalParameters, EachIdFillsItsValueAndANonIntegerIsZero) {
    Config::Init();
    const std::vector<int> values = {
        Config::SkillUnlockLevel(),  Config::PlayerInitGold(),   Config::MaxEnergy(),
        Config::EnergyRecoverTime(), Config::EnergyStartLevel(), Config::GoldAdLimitCount(),
        Config::GoldAdCd(),          Config::GoldAdFreeCount(),  Config::TaskUnlockLevel()};
    // The values come in the order of the calls above. The -3 shows that a sign is kept, and the 0
    // belongs to GoldAdFreeCount, whose text is not an integer.
    EXPECT_THAT(values, ElementsAre(15, -3, 5, 300, 2, 10, 60, 0, 7));
}

TEST_F(GlobalParameters, ScoresPairWithRewardsInOrder) {
    // The scores split at "_" into 100, an empty part, x and 200, and the parts that are not
    // numbers are skipped. A reward uses its first two numbers, so the 7 is ignored. The third
    // reward has no score to go with and is dropped.
    ReplaceStageGlobals("100__x_200", "1_50_7|2_1|3_5");
    Config::Init();
    // A second Init has to replace the list; appending would give four stages.
    Config::Init();
    EXPECT_THAT(Config::TaskRewardStageList(),
                ElementsAre(TaskRewardStage{100, {1, 50}}, TaskRewardStage{200, {2, 1}}));
}

TEST_F(GlobalParameters, UnusableStagesFailWithTheirId) {
    // An empty score list is blamed on parameter 10. The others are blamed on 11: no rewards at
    // all, fewer rewards than scores, a reward without an amount, and an amount that is not a
    // number.
    const std::tuple<const char*, const char*, const char*> cases[] = {{"", "1_1", "parameter 10"},
                                                                       {"5", "", "parameter 11"},
                                                                       {"5_6", "1_1", "parameter 11"},
                                                                       {"5", "1", "parameter 11"},
                                                                       {"5", "1_x", "parameter 11"}};
    for (const auto& [scores, rewards, id] : cases) {
        ReplaceStageGlobals(scores, rewards);
        EXPECT_THAT(Config::Init, ThrowsMessage<std::runtime_error>(HasSubstr(id)))
            << scores << " " << rewards;
    }
}

// The text is compared whole, so the order of the members, the absence of spaces and the writing
// of default values are all part of the format. One unit is built directly and the other is
// converted from a runtime unit, and both must yield the same form. Reading the text and writing
// it again must change nothing.
TEST_F(LevelLayouts, UnitsAreStoredToTheLetter) {
    const std::string text =
        "{{ID=1,unitID=2,campID=1,level=1,cell={x=3,y=0,z=5},rotation={x=0,y=0,z=0},localPos={x=0,y=0,z=0},"
        "scale={x=1,y=1,z=1},info=0},{ID=2,unitID=2,campID=0,level=2,cell={x=7,y=0,z=5},"
        "rotation={x=0,y=90,z=0},localPos={x=0.5,y=0,z=-0.25},scale={x=1,y=1,z=1},info=0}}";
    SmallGame::UnitData second(2);
    second.ID = 2;
    second.level = 2;
    second.cell = {7, 0, 5};
    second.rotation.y = 90;
    second.localPos = {0.5f, 0, -0.25f};
    const Array<tower_game_data> units = {{.ID = 1, .unitID = 2, .campID = 1, .level = 1, .cell = {3, 0, 5}},
                                          tower_game_data::CopyForm(second)};

    using Kesmer::StringSerialize;
    EXPECT_EQ(StringSerialize::Serialize(units), text);
    EXPECT_EQ(StringSerialize::Serialize(StringSerialize::Deserialize<Array<tower_game_data>>(text)), text);
}

TEST_F(LevelLayouts, EachCopyHasUnitsOfItsOwnOnWholeCells) {
    Config::Init();
    const cfg::tower_game_levelProperty& row = Config::Table().TowerGameLevelAsset().Get(0);
    // This copy is changed and dropped. If copies shared their units, the next one would show
    // campID 2 in place of the 1 expected below.
    cfg::tower_game_levelProperty::CopyTo(row)->units[0]->campID = 2;

    const auto level = cfg::tower_game_levelProperty::CopyTo(row);
    // Asserted, not just expected, because both units are dereferenced afterwards.
    ASSERT_EQ(level->units.size(), 2u);
    const SmallGame::UnitData& tower = *level->units[0];
    EXPECT_EQ(tower.ToString(), "ID:2, cell:(2, 0, 4), level:9");
    EXPECT_EQ(std::tie(tower.ID, tower.campID, tower.info), std::tuple(0, 1, 4));
    EXPECT_EQ(std::tie(tower.localPos.x, tower.scale.x), std::tuple(0.5f, 2.0f));
    EXPECT_EQ(level->units[1]->cell, Vec3Int(0, -1, 0));
    EXPECT_EQ(level->units[1]->scale, Vec3(0)) << "a missing member is zero, not the default";
}

TEST_F(LevelLayouts, AnUnreadableLayoutNamesItsLevel) {
    // "}}" closes braces that were never opened, so the layout cannot be parsed, although the
    // surrounding JSON is valid.
    Replace("tower_game_levelasset", R"([{"id": 42, "datas": "}}", "towerNum": 0, "selfNum": 0}])");
    EXPECT_THAT(Config::Init, ThrowsMessage<std::runtime_error>(HasSubstr("level 42")));
}

TEST_F(AssetFormTable, LoadsByItsTypeNameAndFallsBackOnTheFirstRow) {
    // The asset file names its type as a string, so the type must be registered before the file is
    // loaded.
    TypeRegistry::Add<tower_game_levelAsset>();
    WriteResource("tower_game_levelAsset.asset.json", R"({"Type": "tower_game_levelAsset", "ProList": [
        {"Only_id": "a1"}, {"Only_id": "5"}, {"Only_id": "5", "datas": [{"unitID": 3}]}]})");
    const auto table = tower_game_levelAsset::instance();
    ASSERT_TRUE(table);

    // With no index the lookup logs an error and falls back on the first row, whose id "a1" is not
    // a number and therefore reads as 0.
    EXPECT_EQ(table->GetProperty(5)->ID32(), 0) << "nothing is indexed before init";
    EXPECT_THAT(TakeErrors(), ElementsAre("tower_game_levelAsset数据表中没有找到: id[5]"));

    table->init();
    EXPECT_EQ(table->GetProperty(5)->ID32(), 5);
    // Two rows have the id "5" and only the later one has a unit. Reaching unit 3 shows that the
    // later row wins; the earlier would make at(0) throw.
    EXPECT_EQ(tower_game_levelProperty::CopyTo(*table->GetProperty("5"))->units.at(0)->unitID, 3);

    // From here on no resource can be found. The instance still comes back because it is kept
    // after its first load, until ResetTable drops it and the failed reload gives null.
    Resources::Library() = ResourceLibrary([](const std::string&) { return std::nullopt; });
    EXPECT_EQ(tower_game_levelAsset::instance(), table);
    table->ResetTable();
    EXPECT_EQ(tower_game_levelAsset::instance(), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("没有找到AssetData:tower_game_levelAsset"));
}

TEST_F(ShippedTables, HoldEveryRowThatTheRulesLookUp) {
    Config::Init();
    cfg::Tables& tables = Config::Table();
    for (int level = 1; level <= 60; ++level)
        EXPECT_TRUE(tables.TowerGameTowerAsset().GetProByLevel(level)) << level;
    for (const auto& soldier : tables.TowerGameSoldierAsset().DataList()) {
        // The attack table is keyed by float, hence the cast of the soldier's integer id.
        EXPECT_TRUE(tables.TowerGameAtkAsset().GetOrDefault(static_cast<float>(soldier.Id))) << soldier.Id;
    }
    for (const auto& level : tables.TowerGameMagicLevelAsset().DataList()) {
        // A cooldown longer than the effect means that a skill has ended before it can be used
        // again.
        EXPECT_GT(level.TowerMagicCd, level.TowerMagicTime) << level.Id;
    }
    for (const auto& task : tables.TbDailyTask().DataList()) {
        EXPECT_EQ(task.TaskConditionValue.size(), 1u) << task.Id;
        // A task award is one kind followed by one positive amount, such as [1, 50].
        EXPECT_THAT(task.TaskAward,
                    ElementsAre(testing::AnyOf(Game::Reward::kGold, Game::Reward::kEnergy), testing::Gt(0)));
    }
}

// The shipped numbers that shape every battle and every day, beyond what the code looks up.
TEST_F(ShippedTables, KeepTheBalanceThatTheCampaignIsTunedFor) {
    Config::Init();
    cfg::Tables& tables = Config::Table();

    // More roads give more soldiers in all and fewer on each; growing beats a road at the lowest levels only.
    for (const auto& row : tables.TowerGameTowerAsset().DataList()) {
        // The figures for two and three roads are totals, so they are divided to compare single
        // roads. Totals of 10, 16 and 21 would give 10, 8 and 7: rising in sum, falling per road.
        // Equal neighbours also count as sorted here.
        const float perRoad[] = {row.TowerSinglelineNum, row.TowerDoublelineNum / 2,
                                 row.TowerTriplelineNum / 3};
        EXPECT_LT(row.TowerSinglelineNum, row.TowerDoublelineNum) << row.Level;
        EXPECT_LT(row.TowerDoublelineNum, row.TowerTriplelineNum) << row.Level;
        EXPECT_TRUE(std::ranges::is_sorted(perRoad, std::greater<>())) << row.Level;
        // Two truths are compared, so this binds both sides of the limit: up to level 4 growth
        // must win even with 10% taken off it and 10% added to the road, and from level 5 it must
        // not win by that margin.
        EXPECT_EQ(0.9f * row.TowerLevelupSpeed > 1.1f * row.TowerSinglelineNum, row.Level <= 4) << row.Level;
    }

    // Foot, horse, bow and chariot: each beats one kind and loses to one, round the ring.
    const auto power = [&](int attacker, int defender) {
        const cfg::tower_game_atkProperty& row = tables.TowerGameAtkAsset().Get(static_cast<float>(attacker));
        // The row is the attacker's and the column the defender's. Kinds start at 1 and the array
        // at 0; at() throws for a kind outside 1 to 4.
        return std::array{row.SoldierAtk1, row.SoldierAtk2, row.SoldierAtk3, row.SoldierAtk4}.at(defender -
                                                                                                 1);
    };
    for (int kind = 1; kind <= 4; ++kind) {
        std::vector<int> beaten;
        std::vector<int> beatenBy;
        for (int other = 1; other <= 4; ++other) {
            if (power(kind, other) > 1) beaten.push_back(other);
            if (power(kind, other) < 1) beatenBy.push_back(other);
        }
        ASSERT_EQ(beaten.size(), 1U) << kind;
        ASSERT_EQ(beatenBy.size(), 1U) << kind;
        // The advantage has to show from both sides. Together with the next check and the single
        // winner and loser per kind, this leaves only one ring through all four: a kind cannot
        // beat itself, and two kinds cannot beat each other.
        EXPECT_LT(power(beaten[0], kind), 1) << kind;
        EXPECT_NE(beaten[0], beatenBy[0]) << kind;
    }
    const auto& soldiers = tables.TowerGameSoldierAsset();
    for (int kind = 1; kind <= 4; ++kind) {
        for (int other = kind + 1; other <= 4; ++other) {
            const auto& a = soldiers.Get(kind);
            const auto& b = soldiers.Get(other);
            // Dividing the larger by the smaller gives a ratio of at least 1 whichever kind comes
            // first. Two kinds may be close in one trait if the other sets them apart: speeds of
            // 2.0 and 2.2 give only 1.1, but siege powers of 10 and 12 give 1.2 and pass.
            const float speeds =
                std::max(a.SoldierSpeed, b.SoldierSpeed) / std::min(a.SoldierSpeed, b.SoldierSpeed);
            const float sieges = static_cast<float>(std::max(a.SoldierSiegePower, b.SoldierSiegePower)) /
                                 static_cast<float>(std::min(a.SoldierSiegePower, b.SoldierSiegePower));
            EXPECT_GE(std::max(speeds, sieges), 1.15f) << kind << " and " << other;
        }
    }

    // Five skills of five levels or more, and the wins before the bar opens pay for one, at ten gold a win.
    int cheapest = std::numeric_limits<int>::max();
    for (const auto& skill : tables.TowerGameMagicTypeAsset().DataList()) {
        int levels = 0;
        for (const auto& level : tables.TowerGameMagicLevelAsset().DataList()) {
            if (level.TowerMagicId != skill.TowerMagicId) continue;
            ++levels;
            if (level.TowerMagicLevel == 1) cheapest = std::min(cheapest, level.TowerMagicGold);
        }
        EXPECT_GE(levels, 5) << skill.TowerMagicId;
    }
    EXPECT_EQ(tables.TowerGameMagicTypeAsset().DataList().size(), 5U);
    EXPECT_LE(cheapest, Config::PlayerInitGold() + 10 * Config::SkillUnlockLevel());

    // Every day has the login task and one online-time task, asks for no purchase, and its tasks reach the
    // last stage even with the skill task among the three that are drawn and left undone.
    int fixedPoints = 0;
    std::vector<int> drawnPoints;
    std::map<cfg::task::EConditionType, int> kinds;
    for (const auto& task : tables.TbDailyTask().DataList()) {
        ++kinds[task.TaskConditionType];
        if (task.RandomTask == 0) {
            fixedPoints += task.TaskPointAward;
        } else if (task.TaskConditionType != cfg::task::EConditionType::UpgradeSkill) {
            drawnPoints.push_back(task.TaskPointAward);
        }
        // Reads as an implication: a login task must not be a drawn one, or some days would lack
        // it.
        EXPECT_TRUE(task.TaskConditionType != cfg::task::EConditionType::NumberOfLogins ||
                    task.RandomTask == 0);
    }
    EXPECT_EQ(kinds[cfg::task::EConditionType::NumberOfLogins], 1);
    EXPECT_EQ(kinds[cfg::task::EConditionType::DurationOnline], 1);
    EXPECT_EQ(kinds.count(cfg::task::EConditionType::BuyItem), 0U);
    // Sorting puts the poorest draw first. With the skill task taking one of three places, two
    // others remain, and at worst they are the two smallest: from 20, 10 and 15 only 10 + 15 = 25
    // may be counted on.
    std::ranges::sort(drawnPoints);
    // Asserted because the next line reads the first two elements.
    ASSERT_GE(drawnPoints.size(), 2U);
    EXPECT_GE(fixedPoints + drawnPoints[0] + drawnPoints[1], Config::TaskRewardStageList().back().Score);
}

}  // namespace
