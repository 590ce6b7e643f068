/*
 * Puts the real skill bar over a running battle and casts skills with the pointer, checking the
 * orders sent to the simulation, the effects on towers, cooldowns, cost and the game's speed. A
 * press on an icon starts aiming, which slows time and highlights a valid target, and the release
 * casts or cancels. Skill rows come from a table written by the fixture, so every expected number
 * can be traced to it. Effects and cooldowns live as entities in the battle's world, not in the
 * bar, and must therefore also end correctly when the bar closes or a new level starts.
 */
#include <gmock/gmock.h>

#include "Scripts/Client.h"
#include "Scripts/ClientManager.h"
#include "Scripts/Config/Config.h"
#include "Scripts/Data/Data.h"
#include "Scripts/SmallGame/Display/BattleTest.h"
#include "Scripts/SmallGame/Display/Skill/SmallGameSkillItem.h"
#include "platform/core/Time.h"
#include "platform/render/components/MeshRenderer.h"
#include "platform/scene/resources/Resources.h"
#include "platform/scene/resources/Template.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/widgets/Image.h"
#include "support/UiDriver.h"

using namespace platform;
using support::IsShown;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace SmallGame {
namespace {

constexpr int kIce = 101;
constexpr int kSpeed = 102;
constexpr int kLevelUp = 103;
constexpr int kLevelDown = 104;
constexpr int kDefence = 105;

// The second level of speed lacks a value, and that of defence its cooldown.
constexpr char kSkillLevels[] = R"([
  {"id": 1, "tower_magic_id": 101, "tower_magic_level": 1, "tower_magic_time": 4, "tower_magic_cd": 10, "tower_magic_effect": [], "tower_magic_gold": 10},
  {"id": 2, "tower_magic_id": 102, "tower_magic_level": 1, "tower_magic_time": 6, "tower_magic_cd": 20, "tower_magic_effect": [5000, 2000], "tower_magic_gold": 20},
  {"id": 3, "tower_magic_id": 103, "tower_magic_level": 1, "tower_magic_time": 9, "tower_magic_cd": 10, "tower_magic_effect": [5], "tower_magic_gold": 30},
  {"id": 4, "tower_magic_id": 104, "tower_magic_level": 1, "tower_magic_time": 0, "tower_magic_cd": 10, "tower_magic_effect": [3], "tower_magic_gold": 40},
  {"id": 5, "tower_magic_id": 105, "tower_magic_level": 1, "tower_magic_time": 7, "tower_magic_cd": 10, "tower_magic_effect": [2500], "tower_magic_gold": 50},
  {"id": 6, "tower_magic_id": 102, "tower_magic_level": 2, "tower_magic_time": 6, "tower_magic_cd": 20, "tower_magic_effect": [5000], "tower_magic_gold": 20},
  {"id": 7, "tower_magic_id": 105, "tower_magic_level": 2, "tower_magic_time": 7, "tower_magic_cd": 0, "tower_magic_effect": [2500], "tower_magic_gold": 50}
])";

// Offers a fresh battle with all five skills at level 1. Tests that need other levels or a faulty
// row open the bar again.
class SkillBar : public BattleTest {
protected:
    // The table and the bar's object are written first, because opening the bar at the end reads
    // them. The battle must also exist before the bar is initialised with it.
    SkillBar() {
        WriteResource("Config/tower_game_magic_levelasset.json", kSkillLevels);
        WriteResource("Hud.object.json", R"({"Layer": "UI",
            "Components": {"UiRect": {}, "Canvas": {}, "CanvasScaler": {}, "FUniversalPanel": {}},
            "Children": [{"Name": "F_Skill", "Include": "UIPanel/SkillBar"}]})");
        // Switched off, the client keeps the game's speed but does not start the game.
        SceneObject::Create("Client")->AddComponent<Game::Client>()->SetEnabled(false);
        // Speed 3 appears as a time scale of 2, the value the tests expect back once aiming ends.
        Game::Client::Instance()->ChangeSpeed(3);
        StartField();
        OpenBar({{kDefence, 1}, {kIce, 1}, {kSpeed, 1}, {kLevelUp, 1}, {kLevelDown, 1}});
    }

    void StartField() {
        // Towers 1 and 2 are the player's, 3 is red and 4 is neutral, all at level 40.
        Start({{1, 3, kBlue, 40}, {5, 3, kBlue, 40}, {1, 8, kRed, 40}, {5, 8, kNeutral, 40}});
    }

    void OpenBar(const std::vector<Game::KeyValue>& skills) {
        // The previous bar goes first, so that two bars never answer the same battle. The owned
        // skills must be stored before InitSkill runs.
        if (hud) hud->Destroy();
        Game::Data::UserData().SkillData.SkillList = skills;
        hud = Resources::Require<Template>("Hud")->Instantiate();
        bar = hud->GetComponentInChildren<SmallGameSkillItem>();
        bar->InitSkill(game);
        Step(2);
    }

    const SmallGameSkillItem::ShowSkillData& Skill(int id) const {
        // The id must be one that the bar lists, as the search result is dereferenced directly.
        return **std::ranges::find(bar->Skills(), id, &SmallGameSkillItem::ShowSkillData::skillID);
    }
    // The part of the icon covered by its cooldown: 1 is fully shaded, 0 is ready.
    float Shade(int id) const { return Skill(id).panel->GetFObject<Image>("S_CD")->FillAmount; }
    Vec2 IconOf(int id) const { return Skill(id).panel->GetComponent<UiRect>()->ScreenRect().Center(); }

    // Leaves the pointer pressed, so the caller decides when the aim ends, by Release or by some
    // other event.
    void Aim(int skill, Vec2 screen) {
        Press(IconOf(skill));
        MoveTo(screen);
    }

    // A skill that is cast by a click ignores the tower.
    void Cast(int skill, int tower = 1) {
        Aim(skill, At(tower));
        Release();
    }

    Texts TowersWithEffects() const {
        Texts towers;
        for (const auto& effect : All<SkillEffectData>()) towers.push_back(effect->towerID);
        return towers;
    }

    // Converts at the scale in force when it is called: at scale 2, five game seconds take 2.5
    // seconds of stepping.
    static void StepGameSeconds(double seconds) { StepSeconds(seconds / Time::Scale()); }

    Ref<SceneObject> hud;
    Ref<SmallGameSkillItem> bar;
};

TEST_F(SkillBar, ListsTheOwnedSkillsThatHaveARowInOrderOfTheirIds) {
    // Speed at level 0 is not owned and is left out silently. Level 99 has no row, so that skill
    // is reported and left out. The other two appear by id, although defence was listed first.
    OpenBar({{kDefence, 1}, {kSpeed, 0}, {kLevelUp, 99}, {kIce, 1}});
    ASSERT_EQ(bar->Skills().size(), 2U);
    EXPECT_LT(IconOf(kIce).x, IconOf(kDefence).x);
    EXPECT_EQ(support::TextOf("F_SkillContent/S_Name#2"), Skill(kDefence).config->TowerMagicName);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("103")));
}

TEST_F(SkillBar, EachSkillReachesTheSimulationAndShowsOnItsTowersForItsTime) {
    const struct {
        int skill, aimedAt;
        Texts towers;
        float seconds;
        Texts orders;
    } cases[] = {
        {kIce, 3, {"3"}, 4, {"创建魔法:StopAll 0 4"}},
        {kSpeed, 4, {"1", "2"}, 6, {"创建魔法:SetCreateSpeed 0.5 6", "创建魔法:SetUpSpeed 0.2 6"}},
        {kLevelUp, 2, {"2"}, 2, {"创建魔法:SetLevel 5 0"}},
        {kLevelDown, 4, {"4"}, 2, {"创建魔法:SetLevel -3 0"}},
        {kDefence, 3, {"1", "2"}, 7, {"创建魔法:SetDefense 0.25 7"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.skill);
        StartField();
        TakeInfos();
        Cast(row.skill, row.aimedAt);
        EXPECT_THAT(TakeInfos(), testing::IsSupersetOf(row.orders));
        EXPECT_THAT(TakeSounds(), Contains(Skill(row.skill).config->TowerMagicSoundEffect));
        EXPECT_EQ(Tower(4).info->level, row.skill == kLevelDown ? 37 : 40);
        EXPECT_EQ(LookOf(3).Frost, row.skill == kIce ? 0.5f : 0);

        // Looks half a second before the end and a tenth of a second after it, so an effect that
        // ends too early or too late is caught.
        StepGameSeconds(row.seconds - 0.5);
        EXPECT_EQ(TowersWithEffects(), row.towers);
        StepGameSeconds(0.6);
        EXPECT_THAT(TowersWithEffects(), IsEmpty());
        EXPECT_EQ(LookOf(3).Frost, 0);
        // The drag from the icon to a tower must not also be taken for laying a road.
        EXPECT_THAT(Roads(), IsEmpty());
    }
}

TEST_F(SkillBar, AimingSlowsTheGameAndLettingGoOffTargetCostsNothing) {
    Aim(kIce, At(3));
    EXPECT_EQ(Time::Scale(), 0.6f);
    EXPECT_FALSE(IsShown("F_SkillContent"));
    EXPECT_EQ(support::TextOf("F_SkillUseTip/F_SkillCancel"), "取消");
    EXPECT_EQ(LookOf(3).MainColor, (Color{1, 0, 0, 1}));

    // Leaving the red tower clears its highlight, and the neutral one gets none, so the release
    // that follows is a cancel.
    MoveTo(At(4));
    EXPECT_EQ(LookOf(3).MainColor, Color{});
    EXPECT_EQ(LookOf(4).MainColor, Color{}) << "a neutral tower cannot be frozen";
    Release();

    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_TRUE(IsShown("F_SkillContent"));
    EXPECT_FALSE(IsShown("F_SkillUseTip"));
    EXPECT_EQ(bar->todayUseCount, 0);
    EXPECT_THAT(All<SkillData>(), IsEmpty());
}

TEST_F(SkillBar, ACastPutsEverySkillIntoItsOwnCooldown) {
    bar->totalFreeCount = 1;
    Cast(kLevelUp);
    StepGameSeconds(5);
    // Five game seconds into the cooldowns, ice with 10 s has half left and speed with 20 s has
    // three quarters. The skill that was cast does not set the length for the others.
    EXPECT_NEAR(Shade(kIce), 0.5f, 0.02f);
    EXPECT_NEAR(Shade(kSpeed), 0.75f, 0.02f);
    // Defence is still cooling down, so this attempt changes nothing and the count stays at 1.
    Cast(kDefence);
    EXPECT_EQ(bar->todayUseCount, 1);

    StepGameSeconds(5);
    EXPECT_EQ(Shade(kIce), 0);
    // Ten seconds in, speed is only halfway through its 20 s and is refused again, while defence
    // is ready. The first cast was free and this second one costs defence's 50 gold, hence -50.
    Cast(kSpeed);
    Cast(kDefence);
    EXPECT_EQ(bar->todayUseCount, 2);
    EXPECT_EQ(manager.World().UniqueData<UniqueSkillData>().gold, -50);
}

TEST_F(SkillBar, FaultyRowsAreReportedAndStartNoCooldown) {
    OpenBar({{kSpeed, 2}, {kDefence, 2}});
    // Speed needs two values and its second level has one, so the cast is refused outright.
    // Defence with a cooldown of 0 still takes effect, and just the cooldown is reported and not
    // started.
    Cast(kSpeed);
    EXPECT_THAT(TowersWithEffects(), IsEmpty());
    Cast(kDefence);
    EXPECT_THAT(TowersWithEffects(), ElementsAre("1", "2"));
    EXPECT_THAT(All<SkillCoolDown>(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre("技能参数不对应，无法释放", "总时间非法：0"));
}

TEST_F(SkillBar, ATowerThatChangesSidesLosesItsEffects) {
    // Calling DealUseSkill directly skips the choice of targets, so tower 2 can carry both effects
    // at once. Its change of camp must remove both and leave those on 1 and 3 alone.
    bar->DealUseSkill(Skill(kSpeed), {"1", "2"});
    bar->DealUseSkill(Skill(kIce), {"2", "3"});
    manager.ChangeTowerCamp(Tower(2).info, 3);

    EXPECT_THAT(TowersWithEffects(), ElementsAre("1", "3"));
    EXPECT_EQ(LookOf(2).Frost, 0);
    EXPECT_EQ(LookOf(3).Frost, 0.5f);
}

TEST_F(SkillBar, ATowersHighlightDoesNotRubOffOnItsEffects) {
    bar->DealUseSkill(Skill(kDefence), {"1"});
    // The barrier's renderer sits under the effect's own transform. Highlighting the tower must
    // leave this material's colour as it was.
    const auto barrier = All<SkillEffectData>().at(0)->transform()->GetComponentInChildren<MeshRenderer>();
    const Color own = barrier->OwnMaterial().MainColor;
    Manager::TowerHighLight(Tower(1), true);
    EXPECT_EQ(barrier->OwnMaterial().MainColor, own);
}

TEST_F(SkillBar, TheEndOfTheBattleEndsTheAim) {
    Aim(kIce, At(3));
    manager.DealEndGame(false);

    EXPECT_EQ(LookOf(3).MainColor, Color{});
    EXPECT_FALSE(IsShown("F_SkillUseTip"));
    // The aim has already ended with the battle, so this release must not cast. The full cast
    // after it must fail too, leaving the count at 0.
    Release();
    Cast(kIce, 3);
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_TRUE(IsShown("F_SkillContent"));
    EXPECT_EQ(bar->todayUseCount, 0);
}

TEST_F(SkillBar, ANewLevelStartsWithReadySkillsAndPlainTowers) {
    const std::vector<Unit> twoRed = {
        {1, 8, kRed, 40}, {5, 8, kRed, 40}, {3, 11, kBlue, 40, UnitID::TowerSiege}};
    Start(twoRed);
    Cast(kIce, 1);
    Step(5);
    Start(twoRed);
    EXPECT_EQ(Shade(kIce), 0);

    Aim(kLevelDown, At(2));
    // An aim under way is an entity in the world, so starting the level again has to remove it
    // along with the slowed time and the highlight.
    ASSERT_EQ(All<SkillData>().size(), 1U);
    Start(twoRed);
    EXPECT_EQ(Time::Scale(), 2);
    for (const int id : {1, 2}) {
        EXPECT_EQ(LookOf(id).Frost, 0);
        EXPECT_EQ(LookOf(id).MainColor, Color{});
    }
}

TEST_F(SkillBar, TheBattleGoesOnWhenTheBarIsClosedMidCast) {
    Cast(kSpeed);
    hud->Destroy();
    Step();
    manager.ChangeTowerCamp(Tower(2).info, 2);
    // 21 game seconds outlast the longest cooldown, 20 s, and the 6 s effect, so both must run out
    // without a bar. The camp change before it must find no listener left behind.
    StepGameSeconds(21);

    EXPECT_EQ(manager.TowerCampChangeEvent.Count(), 0U);
    EXPECT_THAT(TowersWithEffects(), IsEmpty());
    EXPECT_THAT(All<SkillCoolDown>(), IsEmpty());
}

TEST_F(SkillBar, AResetTakesTheDaysCountAndShadesTheBarAtTheLimit) {
    Cast(kSpeed);
    bar->ResetSkill();
    EXPECT_TRUE(SmallGameSkillItem::IsCanUseSkill(Skill(kSpeed)));
    EXPECT_EQ(Shade(kSpeed), 0);

    // The day's count is taken over by ResetSkill, so it has to be set first. At the limit even a
    // skill without a cooldown is fully shaded.
    Game::ClientManager::SmallGame().TodayUseSkillCount = bar->maxSkillCount;
    bar->ResetSkill();
    bar->ShowSkillArrow({kIce});
    Step();
    EXPECT_EQ(Shade(kSpeed), 1);
    EXPECT_TRUE(IsShown("S_Arrow"));
    EXPECT_FALSE(IsShown("S_Arrow#2"));
}

TEST_F(SkillBar, RangesTakeInTheRightCamps) {
    const struct {
        // Camp 0 is neutral, 1 the player and 2 the opponent. The string collects the camps a
        // range accepts, so "02" means everyone but the player.
        SkillEffectType range;
        std::string camps;
    } cases[] = {{SkillEffectType::None, ""},
                 {SkillEffectType::All, "012"},
                 {SkillEffectType::Self, "1"},
                 {SkillEffectType::Enemy, "2"},
                 {SkillEffectType::EnemyAndNuture, "02"}};
    for (const auto& row : cases) {
        std::string camps;
        for (const int camp : {0, 1, 2})
            camps += Manager::IsSkillEffectTarget(camp, row.range) ? std::to_string(camp) : "";
        EXPECT_EQ(camps, row.camps);
    }
}

}  // namespace
}  // namespace SmallGame
