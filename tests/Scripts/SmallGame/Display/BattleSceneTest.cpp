/*
 * Checks that the objects, sounds and outcomes a battle presents agree with its data, from
 * building a level to its timers and camera. A test typically starts a small level, acts through
 * the manager or links towers, steps frames, then reads back scene objects, entities, sounds and
 * log lines. State read straight after a call, with no step between, must have been set by that
 * call itself. Tower ids passed to Tower, Link and LookOf follow cell order, not list order, so
 * moving a tower in a level can renumber it and change what a test means.
 */
#include <gmock/gmock.h>

#include "FrameWork/Runtime/Event/EventManger.h"
#include "Scripts/SmallGame/Battle/Entity/Contexs.h"
#include "Scripts/SmallGame/Battle/IntentUnit/IntentExtension.h"
#include "Scripts/SmallGame/Display/BattleTest.h"
#include "Scripts/SmallGame/Display/Game.h"
#include "Scripts/SmallGame/Display/Records/WaitTimeData.h"
#include "Scripts/SmallGame/Display/System/ViewChangeSystem.h"
#include "Scripts/SmallGame/Display/View/SmallGameFaceCamera.h"
#include "Scripts/SmallGame/Display/View/SoldierViewCtrl.h"
#include "Scripts/SmallGame/Display/View/TowerViewCtrl.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/core/WallClock.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/components/Camera.h"
#include "platform/render/components/MeshRenderer.h"
#include "platform/render/components/ParticleEmitter.h"
#include "platform/scene/Scene.h"

using namespace platform;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace SmallGame {
namespace {

// Compares by distance, strictly under a thousandth of a unit, for positions and directions that
// come out of float arithmetic. Tests that use EXPECT_EQ on a Vec3 instead demand the exact value.
MATCHER_P(IsNear, point, "") {
    return glm::distance(Vec3(arg), Vec3(point)) < 1e-3f;
}

using LevelBuilding = BattleTest;

TEST_F(LevelBuilding, TowersAreNumberedByRowThenColumnAndStandOnTheirCells) {
    const auto level =
        LevelOf({{2, 3, kBlue, 5}, Rock(6, 6), {0, 6, kRed, 5}, {5, 0, kRed, 5}, {0, 3, kRed, 5}});
    Start(level);

    std::vector<int> ids;
    for (const auto& unit : level->units) ids.push_back(unit->ID);
    // Ids go by Y, then X, starting at 1: (5,0) is 1, (0,3) is 2, (2,3) is 3 and (0,6) is 4. The
    // rock keeps 0 and takes no number, so the tower count is 4 although the level has five units.
    EXPECT_THAT(ids, ElementsAre(3, 0, 4, 1, 2));
    EXPECT_EQ(IntentExtension::LevelData(Contexs::Server().Intent()).TowerCount, 4);
    // A cell is a quarter of a unit wide and its Y runs along world z, so cell (2,3) lies at x 0.5
    // and z 0.75.
    EXPECT_THAT(Tower(3).transform()->Position(), IsNear(Vec3(0.5f, 0, 0.75f)));
    EXPECT_EQ(manager.ScreenToCellPos(Ground(2.5f, 3.5f)), Vec3Int(2, 3, 0));
    // An id that no tower has gives the zero vector, which a caller cannot tell from a real
    // position at the origin.
    EXPECT_EQ(manager.GetTowerCenterPos("9"), Vec3(0));
}

TEST_F(LevelBuilding, PropsTakeTheirPoseAndAReusedDecorationShowsOnlyItsNewBubble) {
    // Builds the level anew with the given bubble and returns the bubble's holder inside the first
    // decoration, so that successive builds can be compared.
    const auto build = [this](int bubble) {
        const auto level =
            LevelOf({Rock(1, 1), {.X = 4, .Y = 4, .Kind = UnitID::Girl}, {0, 0, kBlue, 1}, {6, 9, kRed, 1}});
        level->units[0]->localPos = {1, 0, 2};
        level->units[0]->scale = {3, 1, 2};
        level->units[1]->info = bubble;
        Start(level);
        return manager.DecorationRoot()->Child(0).Find("Speek");
    };

    const Ref<SceneObject> holder = build(1);
    const SceneObject& rock = manager.ObstacleRoot()->Child(0);
    EXPECT_EQ(rock.Position(), Vec3(1, 0, 2));
    // The texture repeats by the x and z of the scale (3, 1, 2); the height plays no part.
    EXPECT_EQ(rock.GetComponentInChildren<Renderer>()->SharedMaterial()->TextureTiling, Vec2(3, 2));

    // Getting the same holder back proves that the decoration was reused. Without that, a single
    // child would say nothing about whether the earlier bubble was removed.
    ASSERT_EQ(build(2), holder);
    ASSERT_EQ(holder->ChildCount(), 1);
    EXPECT_EQ(holder->Child(0).Name(), "SpeekRoot_2");
    EXPECT_EQ(build(0)->ChildCount(), 0);

    // A bubble that the level names but the game lacks is replaced like any other, not left in the scene.
    const std::size_t topObjects = Scene::Roots().size();
    // The missing bubble is reported, yet the holder still gets one child in its place. That child
    // has to go with the next build, and the step below gives delayed removal time to finish
    // before the top-level objects are counted.
    ASSERT_EQ(build(9)->ChildCount(), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("找不到SmallGame/Prefab/Speek/SpeekRoot_9"));
    EXPECT_EQ(build(0)->ChildCount(), 0);
    Step();
    EXPECT_EQ(Scene::Roots().size(), topObjects);
}

TEST_F(LevelBuilding, RebuildingALevelMidBattleReusesItsObjectsAndLeavesNothingBehind) {
    const auto playAWhile = [this] {
        // These checks follow directly on the start, so from the second round on they show that
        // roads, soldiers and the soldier count of the interrupted battle are gone.
        Start({{3, 1, kBlue, 25}, {3, 9, kRed, 25}, Rock(0, 0)});
        EXPECT_THAT(Roads(), IsEmpty());
        EXPECT_EQ(manager.SoldierRoot()->ChildCount(), 0);
        EXPECT_EQ(manager.OtherSoldierCount, 0);
        Link(1, 2);
        Link(2, 1);
        StepSeconds(6);
        // Guards the test itself: a round in which the red tower sent no soldier would leave
        // little to reuse or to leak.
        EXPECT_GT(manager.OtherSoldierCount, 0);
        return manager.Root()->GetComponentsInChildren<Component>(Inactive::Include).size();
    };
    // The first round may still create objects that later rounds reuse, so only the second and
    // third are compared. Inactive components are counted too, or objects waiting to be reused
    // would be missed.
    playAWhile();
    const std::size_t second = playAWhile();
    EXPECT_EQ(playAWhile(), second);
}

TEST_F(LevelBuilding, WhatIsMissingIsReportedAndLosesNothing) {
    Start({{3, 1, kBlue, 5}, {3, 9, kRed, 5}});

    // The three kinds of missing input end differently: a null level is logged, an unknown level
    // number throws, and an unknown prefab is logged but still yields an object with the requested
    // name.
    manager.CreateLevel(nullptr);
    EXPECT_THROW(manager.CreateLevel(-7), std::out_of_range);
    EXPECT_EQ(manager.InstantiateObject("Nowhere", nullptr)->Name(), "Nowhere");

    EXPECT_THAT(TakeErrors(), ElementsAre("关卡文件为空。", "找不到Nowhere"));
    EXPECT_EQ(manager.GetTowers().size(), 2U);
}

TEST_F(LevelBuilding, AFootprintReachesTowardLowerCells) {
    // The size must be changed before the start, because the towers claim their cells while the
    // level is built.
    manager.World().UniqueData<LocationData>().unitSizes[UnitType::Tower] = {2, 0, 3};
    Start({{4, 4, kBlue, 5}, {4, 9, kRed, 5}});

    // The 0 in the stored size comes back as 1, and the girl, for whom this test sets no size,
    // measures one cell each way.
    EXPECT_EQ(manager.GetSize(UnitID::TowerSiege), Vec3Int(2, 1, 3));
    EXPECT_EQ(manager.GetSize(UnitID::Girl), Vec3Int(1));
    std::vector<Vec3Int> covered;
    for (const auto& [cell, unit] : manager.World().UniqueData<LocationData>().towerUnits) {
        if (unit->ID == 1) covered.push_back(cell);
    }
    // Two cells wide from (4,4) means x 3 and 4. The third number of the size, 3, adds no cells
    // here.
    EXPECT_THAT(covered, ElementsAre(Vec3Int(3, 4, 0), Vec3Int(4, 4, 0)));
    // The centre does use the third number: x cells 3 to 4 span 0.75 to 1.25, with the middle at
    // 1, and rows 2 to 4 span 0.5 to 1.25, with the middle at 0.875.
    EXPECT_THAT(manager.GetCenterPos({2, 1, 3}, {4, 4, 0}), IsNear(Vec3(1, 0, 0.875f)));
}

TEST_F(LevelBuilding, ThePoolHoldsAnObjectOnceAndOnlyItsOwn) {
    int made = 0;
    const Ref<SceneObject> home = SceneObject::Create("Home");
    SceneObjectPool pool;
    // The factory names its objects "New" although "Box" is asked for, so finding one again under
    // "Box" cannot depend on the name the factory gave it.
    pool.Init(home, [&](const std::string&, const Ref<SceneObject>& parent) {
        return ++made, SceneObject::Create("New", parent);
    });

    const Ref<SceneObject> first = pool.Pop("Box", home);
    pool.Push(first);
    pool.Push(first);
    // The pool did not make this object, so it must leave it alone; taking it in would switch off
    // the parent of everything else here.
    pool.Push(home);
    EXPECT_FALSE(first->ActiveInHierarchy());
    EXPECT_TRUE(home->ActiveInHierarchy());
    EXPECT_EQ(pool.Pop("Box", home), first);
    // Had the double push stored the object twice, this second pop would hand it out again while
    // it is already in use.
    EXPECT_NE(pool.Pop("Box", home), first);

    pool.Push(first);
    pool.Clear();
    Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(pool.Pop("Box", home));
    // One for the first pop, one for the pop that found the pool empty, and one after the clear.
    EXPECT_EQ(made, 3);
}

TEST_F(LevelBuilding, TheRegistryKeepsOneBattleForEachId) {
    EXPECT_FALSE(Game::IsVaild());
    GameData& battle = Game::Ins().AddGame(7);
    // Adding an id again returns the battle already there and logs it, so references handed out
    // earlier stay good.
    EXPECT_EQ(&Game::Ins().AddGame(7), &battle);
    EXPECT_THAT(TakeInfos(), Contains("游戏已存在:7"));

    Game::Ins().AddGame(8);
    Game::Ins().RemoveGame(7);
    EXPECT_EQ(Game::Ins().GetGame(7), nullptr);
    Game::Dispose();
    EXPECT_FALSE(Game::IsVaild());
    // Both roots are still found in the scene after their battles are gone, at 999 on every axis.
    for (const char* root : {"Root7", "Root8"}) EXPECT_EQ(Scene::Find(root)->Position(), Vec3(999));
}

using TowerLook = BattleTest;

TEST_F(TowerLook, EveryKindShowsAFloorForTenLevelsAndItsColliderFollows) {
    // The rows run in order on one tower. Floors are the level's tens, from 0 up to 5, and the top
    // sits at 0.15 plus 0.05 for each floor, so level 21 gives 2 floors and 0.25. Level 70 is
    // refused and keeps the look of the row before it, which is why it follows 21 and not 69.
    const struct {
        int level, floors;
        float top;
    } cases[] = {{9, 0, 0.15f}, {10, 1, 0.2f},  {59, 5, 0.4f}, {-9, 0, 0.15f},
                 {69, 5, 0.4f}, {21, 2, 0.25f}, {70, 2, 0.25f}};

    for (int kind = UnitID::TowerInfantry; kind <= UnitID::TowerMaster; ++kind) {
        Start({{3, 1, kBlue, 1, kind}, {3, 9, kRed, 1}});
        for (const auto& row : cases) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", level " << row.level);
            manager.ChangeModelLevel(Tower(1).transform(), row.level);
            EXPECT_EQ(std::ranges::count_if(ChildOf(1, "F_Floor").Children(),
                                            [](const auto& floor) { return floor->ActiveSelf(); }),
                      row.floors);
            EXPECT_FLOAT_EQ(ChildOf(1, "F_Top").LocalPosition().y, row.top);
            const auto box = Tower(1).transform()->GetComponentInChildren<BoxCollider>();
            EXPECT_FLOAT_EQ(box->Center.y + box->Size.y / 2, Manager::GetTowerTopPos(&Tower(1)).y);
        }
        EXPECT_THAT(TakeInfos(), Contains("等级错误：70"));
    }
}

TEST_F(TowerLook, FrostAndHighlightStayOnTheirOwnTower) {
    Start({{1, 1, kBlue, 5}, {5, 1, kBlue, 5}, {3, 9, kNeutral, 5}});
    // A copy by value, so its hue remains the reference whatever the manager then does to the
    // tower's material.
    const Material blue = *Tower(1).transform()->GetComponent<TowerViewCtrl>()->BlueMat;

    Manager::TowerFrozen(Tower(1).transform(), true);
    Manager::TowerHighLight(Tower(1), true);
    Manager::TowerHighLight(Tower(3), true);

    EXPECT_EQ(LookOf(1).Frost, 0.5f);
    EXPECT_EQ(LookOf(1).Hue, blue.Hue);
    EXPECT_EQ(LookOf(1).MainColor, (Color{0, 0, 1, 1}));
    EXPECT_EQ(LookOf(3).MainColor, (Color{1, 0, 0, 1}));
    // Tower 2 is of the same camp as the frozen tower, so it would show the frost if both wore one
    // shared material.
    EXPECT_EQ(LookOf(2).Frost, 0);
    EXPECT_EQ(LookOf(2).MainColor, Color{});
    EXPECT_EQ(blue.Frost, 0);
}

TEST_F(TowerLook, ObjectsWithoutAViewShareOneTintedMaterialForEachCamp) {
    const auto tinted = [this](int camp) {
        const Ref<SceneObject> rock = manager.InstantiateObject(UnitID::Wall0, nullptr, 0);
        manager.ChangeModelCampColor(rock, camp);
        return rock->GetComponentInChildren<MeshRenderer>()->SharedMaterial();
    };
    const auto yellow = tinted(4);
    // Tinting for another camp in between must neither replace the yellow material nor change its
    // values, which are read last.
    EXPECT_EQ(tinted(0)->Saturation, 0);
    EXPECT_EQ(tinted(4), yellow);
    EXPECT_EQ(Vec3(yellow->Hue, yellow->Saturation, yellow->Luminance), Vec3(0.1f, 1, 0.2f));
}

TEST_F(TowerLook, OnlyAChangeOfFloorIsHeardAndSeen) {
    Start({{3, 1, kBlue, 20, UnitID::TowerMaster}, {3, 9, kRed, 20}});
    server.Clear();
    // Going from 20 to 21 stays on the same floor. Going from 60 to 59 counts as a change although
    // five floors is the most a tower shows. The red tower's climb shows its effect but makes no
    // sound.
    const struct {
        int tower, level;
        Texts sounds;
        std::string effect;
    } cases[] = {{1, 21, {}, ""},
                 {1, 60, {"LevelUp"}, "Effect_LevelUp"},
                 {1, 59, {"LevelDown"}, "Effect_LevelDown"},
                 {2, 30, {}, "Effect_LevelUp"}};

    for (const auto& row : cases) {
        SCOPED_TRACE(row.level);
        manager.ChangeTowerLevel(Tower(row.tower).info, row.level);
        const auto effects = All<EffectInfo>();
        // An empty effect name stands for no effect at all, so one comparison covers both kinds of
        // row.
        EXPECT_EQ(effects.empty() ? Manager::PrefabPath("") : effects[0]->transform()->Name(),
                  Manager::PrefabPath(row.effect));
        if (row.level >= 59) {
            EXPECT_EQ(Tower(1).transform()->GetComponentInChildren<Animator>()->CurrentState().Name,
                      row.level == 60 ? "Leve Up" : "Leve Down");
        }
        EXPECT_EQ(TakeSounds(), row.sounds);
        // Lets the effect run out before the next row, so that the first effect found there
        // belongs to that row.
        StepSeconds(5.1, 0.1);
        EXPECT_THAT(All<EffectInfo>(), IsEmpty());
    }
}

TEST_F(TowerLook, EffectsAreThrottledByTheClockNotByTheSecondOfTheMinute) {
    Start({{3, 1, kBlue, 5}, {3, 9, kRed, 5}});
    // Seconds are counted from the last effect shown: 60 is one second after 59 and is refused, 61
    // is two seconds after and passes. 121 falls on the same second of the minute as 61, yet a
    // full minute has gone by, so it must pass.
    const struct {
        int second;
        bool isShown;
    } cases[] = {{59, true}, {59, false}, {60, false}, {61, true}, {121, true}, {182, true}};

    for (const auto& row : cases) {
        WallClock::SetManual(kStartTime + row.second);
        const std::size_t before = All<EffectInfo>().size();
        manager.CreateTowerEffect(Tower(2), TowerEffectType::Smoke);
        EXPECT_EQ(All<EffectInfo>().size() > before, row.isShown) << row.second;
    }
    EXPECT_EQ(All<EffectInfo>()[0]->transform()->GetComponentInChildren<ParticleEmitter>()->StartColor,
              Color::FromRgb(0xf34b4a, 144.0f / 255));
}

using BattleEnd = BattleTest;

TEST_F(BattleEnd, IsDecidedByWhoHoldsTheTowerLevels) {
    // An outcome needs the levels to be in one side's hands: a neutral tower at level 1 still
    // holds up the win, one at 0 does not. Blue at level 0, or no tower at all, is a loss.
    const struct {
        std::vector<Unit> units;
        std::vector<bool> outcome;
    } cases[] = {
        {{{0, 0, kBlue, 30}, {3, 3, kRed, 1}}, {}},
        {{{0, 0, kBlue, 30}, {3, 3, kNeutral, 1}}, {}},
        {{{0, 0, kBlue, 30}, {3, 3, kNeutral, 0}}, {true}},
        {{{0, 0, kBlue, 0}, {3, 3, kRed, 5}}, {false}},
        {{Rock(1, 1)}, {false}},
    };
    for (const auto& row : cases) {
        // Building the level is enough to decide it, so the list is emptied before each build and
        // read without a step.
        outcomes.clear();
        manager.CreateLevel(LevelOf(row.units));
        EXPECT_EQ(outcomes, row.outcome) << "case " << &row - cases;
    }
}

TEST_F(BattleEnd, ComesOnceWhenTheLastTowerFalls) {
    Start({{3, 3, kBlue, 30}, {3, 6, kRed, 1}, {0, 3, kNeutral, 1}});
    // The flag says whether neutral levels count in the total: 30 of 30 + 1 + 1 with them, 1 of 30
    // + 1 without.
    EXPECT_FLOAT_EQ(manager.GetCampRate(1, true), 30.0f / 32);
    EXPECT_FLOAT_EQ(manager.GetCampRate(2, false), 1.0f / 31);
    // By cell order the neutral tower is 1, blue is 2 and red is 3, so blue attacks both of the
    // others.
    Link(2, 1);
    Link(2, 3);

    ASSERT_TRUE(StepUntil([this] { return !outcomes.empty(); }));
    EXPECT_THAT(TakeSounds(), testing::IsSupersetOf({"AttackTower", "ChangeCamp"}));
    EXPECT_EQ(LookOf(3).Hue, LookOf(2).Hue);
    // Handing all the towers to red would decide the battle the other way, but an ended battle
    // must not report again.
    for (const int id : {1, 2, 3}) manager.ChangeTowerCamp(Tower(id).info, 2);
    EXPECT_THAT(outcomes, ElementsAre(true));
}

class SoldierLook : public BattleTest {
protected:
    // Sends a red soldier against tower 1 from any position, so the level must already have a red
    // tower as number 2.
    std::shared_ptr<SoldierInfo> Spawn(Vec3 position) {
        return manager.CreateSoldierUnit(Tower(2).info, 2, position, kForward, "1");
    }
};

TEST_F(SoldierLook, MarchFacingTheirTargetAndFallInADuel) {
    Start({{0, 3, kBlue, 20}, {6, 3, kRed, 20}});
    Link(1, 2);
    Link(2, 1);
    ASSERT_TRUE(StepUntil([this] { return manager.OtherSoldierCount > 0; }));
    const auto soldiers = All<SoldierInfo>();
    // The wait above guarantees a soldier that is not blue, and red is the only other camp, so the
    // search cannot come back empty.
    const auto red = *std::ranges::find(soldiers, 2, &SoldierInfo::camp);
    const Ref<SceneObject> object = red->transform();
    const float setOutAt = object->Position().x;
    EXPECT_THAT(object->Forward(), IsNear(-kRight));
    EXPECT_EQ(object->GetComponent<Animator>()->CurrentState().Name, "walk");
    EXPECT_EQ(object->GetComponentInChildren<MeshRenderer>()->SharedMaterial()->Hue, 0.34f);

    ASSERT_TRUE(StepUntil([&] { return object->GetComponent<Animator>()->CurrentState().Name == "die"; }));
    const Vec3 fellAt = object->Position();
    EXPECT_LT(fellAt.x, setOutAt - 0.3f);
    // The body lies still for at least half a second and only then sinks, by about 0.025 within
    // the next 0.6 seconds.
    StepSeconds(0.5);
    EXPECT_EQ(object->Position(), fellAt);
    StepSeconds(0.6);
    EXPECT_NEAR(object->Position().y, fellAt.y - 0.025f, 0.005f);
}

TEST_F(SoldierLook, AFallenSoldierLetsGoOfItsObjectForGood) {
    Start({{0, 3, kBlue, 20}, {6, 3, kRed, 20}});
    const auto fallen = Spawn({1, 0, 1});
    const Ref<SceneObject> object = fallen->transform();
    manager.DestroySoldierByAni(fallen, "die");
    // The count drops as soon as the soldier falls, while its object stays visible for the
    // animation; the loop gives that at most 120 frames.
    EXPECT_EQ(manager.OtherSoldierCount, 0);
    for (int frame = 0; frame < 120 && object->ActiveInHierarchy(); ++frame) Step();

    const auto next = Spawn({2, 0, 2});
    // The rest rests on this reuse: destroying the old entity now must not hide or move the object
    // that the new soldier wears.
    ASSERT_EQ(next->transform(), object);
    manager.World().DestroyEntity(fallen);
    Step(3);

    EXPECT_THAT(All<SoldierInfo>(), ElementsAre(next));
    EXPECT_TRUE(object->ActiveInHierarchy());
    EXPECT_EQ(object->Position(), Vec3(2, 0, 2));
}

TEST_F(SoldierLook, AForwardedSoldierWearsItsOwnCampsColour) {
    Start({{0, 1, kBlue, 20}, {3, 1, kBlue, 60}, {3, 11, kRed, 50}});
    Link(2, 3);
    Link(1, 2);
    // Finds a living soldier by the tower that made it and the tower it now heads for, or null. A
    // forwarded soldier keeps its maker, so it moves from the pair 1, 2 to the pair 1, 3.
    const auto bornIn = [this](int tower, int target) -> std::shared_ptr<SoldierInfo> {
        for (const auto& soldier : All<SoldierInfo>()) {
            if (soldier->createTower->ID == tower && soldier->targetTower->ID == target) return soldier;
        }
        return nullptr;
    };
    ASSERT_TRUE(StepUntil([&] { return bornIn(1, 2) != nullptr; }));
    // Tower 1 turns red while its soldier is on the way, so a colour or a count taken from the
    // tower instead of the soldier would come out wrong.
    manager.ChangeTowerCamp(Tower(1).info, 2);

    ASSERT_TRUE(StepUntil([&] { return bornIn(1, 3) != nullptr; }));
    EXPECT_EQ(bornIn(1, 3)->transform()->GetComponent<SoldierViewCtrl>()->Camp(), kBlue);
    EXPECT_EQ(manager.OtherSoldierCount, 0);
}

TEST_F(SoldierLook, TheAttackSoundIsForThePlayersAttacksAtNormalSpeed) {
    Start({{0, 3, kBlue, 20}, {6, 3, kRed, 20}});
    // The first row is the only one heard; the others each break one condition: normal speed, a
    // target of another camp, a target that exists, a blue attacker.
    const struct {
        int from;
        std::string target;
        float timeScale;
        bool isHeard;
    } cases[] = {
        {1, "2", 1, true}, {1, "2", 1.5f, false}, {1, "1", 1, false}, {1, "9", 1, false}, {2, "1", 1, false}};

    for (const auto& row : cases) {
        Time::SetScale(row.timeScale);
        // The same number serves as tower id and camp, which works because tower 1 is camp 1 and
        // tower 2 is camp 2.
        manager.DestroySoldierImmediate(
            manager.CreateSoldierUnit(Tower(row.from).info, row.from, {}, kRight, row.target));
        EXPECT_EQ(TakeSounds(), row.isHeard ? Texts{"AttackTower"} : Texts{}) << "case " << &row - cases;
    }
}

using DisplayClock = BattleTest;

TEST_F(DisplayClock, TimersFireOnceEachOnItsOwnTimeAndEndWithTheLevel) {
    Start({{0, 3, kBlue, 20}, {6, 3, kRed, 20}});
    std::string fired;
    auto unscaled = std::make_shared<WaitUnscaleTimeData>();
    unscaled->waitTime = 1;
    unscaled->handler = [&] { fired += "unscaled "; };
    manager.World().CreateEntity(unscaled);
    manager.CallLater(0, [&] { fired += "now "; });
    manager.CallLater(1, [&] { fired += "scaled "; });
    manager.CallLater(2, [&] { fired += "never "; });

    Time::SetScale(0.5f);
    // Seven steps make 1.75 real seconds but 0.875 scaled ones, so the unscaled timer of 1 is due
    // and the scaled one is not. The next step brings scaled time to exactly 1.
    Step(7, 0.25);
    EXPECT_EQ(fired, "now unscaled ");
    Step(1, 0.25);
    Start({{0, 3, kBlue, 20}, {6, 3, kRed, 20}});
    // Even at half speed this is 2.5 more scaled seconds, well past the timer of 2, so its silence
    // shows that the new level dropped it.
    Step(20, 0.25);
    EXPECT_EQ(fired, "now unscaled scaled ");
}

TEST_F(DisplayClock, ACameraFliesInUnscaledTimeAndBillboardsTurnToIt) {
    Start({{0, 3, kBlue, 20}, {6, 3, kRed, 20}});
    SceneObject& camera = manager.Camera3D->Object();
    const Vec3 goal = camera.Position() + kRight;
    manager.World().AddSystem(std::make_unique<ViewChangeSystem>());
    manager.World().CreateEntity(std::make_shared<ViewChangeData>(
        ViewChangeData{.camera = manager.Camera3D, .moveSpeed = 1, .movePos = goal}));

    Time::SetScale(0);
    Step(2, 0.25);
    // With the scale at 0, two steps of 0.25 at speed 1 still cover half of the one-unit way.
    EXPECT_THAT(camera.Position(), IsNear(goal - kRight * 0.5f));
    Step(3, 0.25);
    // On arrival the camera looks at the world's origin, and the finished flight removes its own
    // entity.
    EXPECT_THAT(camera.Forward(), IsNear(Normalized(-goal)));
    EXPECT_THAT(All<ViewChangeData>(), IsEmpty());

    // The sign is made after the flight has ended, so the event raised here is what turns it. It
    // ends up facing exactly opposite to the camera's own direction.
    const auto billboard = SceneObject::Create("Sign")->AddComponent<SmallGameFaceCamera>();
    ::Game::EventManger::Instance().Excute(::Game::CamreaViewChangeEvent{manager.Camera3D});
    EXPECT_THAT(billboard->Object().Forward(), IsNear(Normalized(goal)));
}

}  // namespace
}  // namespace SmallGame
