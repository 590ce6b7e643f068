/*
 * Plays the battles outside the campaign and the helpers around them: the tutorial, the guidance
 * that points out the next road, the developer scene, and what leaving or resetting the campaign
 * scene does. The larger fixtures set up their battle or scene in the constructor. The tests then
 * act through taps, drags and typed text, or straight on the manager, and step frames before they
 * read the result. Steps within a test build on each other, so their order matters.
 */
#include <gmock/gmock.h>

#include "FrameWork/Runtime/Event/EventManger.h"
#include "Scripts/ClientManager.h"
#include "Scripts/Config/Config.h"
#include "Scripts/SmallGame/Battle/Entity/Contexs.h"
#include "Scripts/SmallGame/Battle/IntentUnit/IntentExtension.h"
#include "Scripts/SmallGame/Display/BattleTest.h"
#include "Scripts/SmallGame/Display/NamedChildren.h"
#include "Scripts/SmallGame/Display/SmallGameScene.h"
#include "Scripts/SmallGame/Display/Test/Test.h"
#include "Scripts/SmallGame/Display/Tutorial/SmallGameGuidance.h"
#include "Scripts/SmallGame/Display/Tutorial/TutorialScript.h"
#include "platform/core/Time.h"
#include "platform/render/PlayOnScreen.h"
#include "platform/render/components/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "support/UiDriver.h"

using namespace platform;
using support::IsShown;
using support::Tap;
using support::TextOf;
using support::TypeInto;
using testing::ElementsAre;
using testing::IsEmpty;

namespace SmallGame {
namespace {

class TutorialBattle : public DisplayTest {
protected:
    // The component already exists here, since member initialisers run before this body. The
    // config is loaded before Init brings in the map.
    TutorialBattle() {
        Config::Init();
        tutorial->Init("SmallGame/Prefab/TutorialMap");
    }

    Ref<SceneObject> Placed(const std::string& name) const {
        return tutorial->Manager().Map->FindDescendant(name);
    }

    // Puts a level 40 tower of camp 2 on Fortress and a level 10 tower of camp 1 on Home, then
    // steps one frame so that the level is running when the test goes on.
    void StartWave(int wave) {
        auto level = std::make_shared<CustomLevelData>();
        // Only the first element spells out std::pair, and the second takes its type from it.
        for (const auto& [name, camp] : {std::pair("Fortress", 2), {"Home", 1}}) {
            auto unit = std::make_shared<UnitData>(UnitID::TowerInfantry);
            unit->campID = camp;
            unit->level = camp == 1 ? 10 : 40;
            Placed(name)->SetActive(true);
            level->units.emplace(unit, Placed(name));
        }
        tutorial->StartLevel(level, wave);
        Step();
    }

    Ref<SmallGameTutorial> tutorial = SceneObject::Create("Tutorial")->AddComponent<SmallGameTutorial>();
};

TEST_F(TutorialBattle, OpponentsPlayOnlyInWaveZero) {
    StartWave(1);
    // Fifteen seconds pass without a road in wave 1, so the road that appears in wave 0 comes from
    // the opponent and not from the level itself.
    StepSeconds(15, 0.1);
    EXPECT_THAT(RoadsOf(tutorial->Manager()), IsEmpty());

    tutorial->StopLevel();
    StartWave(0);
    ASSERT_TRUE(StepUntil([this] { return tutorial->Manager().OtherSoldierCount > 0; }));
    EXPECT_THAT(RoadsOf(tutorial->Manager()), ElementsAre("1>2"));

    // Stopping the opponent must also dry up the road it has laid: five seconds later no soldier
    // object is left.
    tutorial->StopAI();
    StepSeconds(5, 0.1);
    EXPECT_EQ(tutorial->Manager().SoldierRoot()->ChildCount(), 0);
}

TEST_F(TutorialBattle, StoppingALevelLeavesItsTowersStandingAndUnselected) {
    StartWave(1);
    const Vec3 home = Placed("Home")->Position();
    // Home is tower 2 in this battle, as the tap on tower 2 turns on the F_Click child of Home.
    support::TapAt(ScreenOfTower(tutorial->Manager(), 2));
    ASSERT_TRUE(NamedChild(*Placed("Home"), "F_Click")->ActiveSelf());

    tutorial->StopLevel();
    Step();
    EXPECT_EQ(Placed("Home")->Position(), home);
    EXPECT_FALSE(NamedChild(*Placed("Home"), "F_Click")->ActiveSelf());
    EXPECT_FALSE(IsShown("F_Level"));
    EXPECT_THAT(tutorial->Manager().World().GetAllEntity<FingerData>(), IsEmpty());
}

TEST_F(TutorialBattle, AMoveEndsOnceOnArrivalOrWithTheLevel) {
    int arrived = 0;
    int stopped = 0;
    // The path has two points. At 1.5 seconds the callback must still be waiting, and at 2.5
    // seconds the guide must stand within 0.02 of the last point.
    tutorial->MoveObject(Placed("Guide"), 1, {{1, 0, 0}, {1, 0, 1}}, [&] { ++arrived; });
    StepSeconds(1.5);
    EXPECT_EQ(arrived, 0);
    StepSeconds(1);
    EXPECT_LT(glm::distance(Placed("Guide")->Position(), Vec3(1, 0, 1)), 0.02f);

    // This target is far off and the tutorial is destroyed at once, so the callback can only come
    // from the move being ended early. It must still run exactly once, and the finished first move
    // must not report again.
    tutorial->MoveObject(Placed("Guide"), 1, {{9, 0, 9}}, [&] { ++stopped; });
    tutorial->Destroy();
    Step();
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(stopped, 1);
}

using TutorialScene = DisplayTest;

TEST_F(TutorialScene, CanBePlayedToItsEndButNoRoadCanBeCut) {
    Scene::Load("Tutorial");
    Step(2);
    const auto script = Scene::FindFirst<TutorialScript>();
    Manager& manager = Scene::FindFirst<SmallGameTutorial>()->Manager();
    const auto drag = [&](int from, int to) {
        support::DragBetween(ScreenOfTower(manager, from), ScreenOfTower(manager, to));
    };
    const auto waitForHint = [](const std::string& hint) {
        return StepUntil([&] { return TextOf("Hint") == hint; });
    };

    drag(1, 2);
    Step(6);
    // The stroke runs sideways over the ground from (1, 5.5) to (5, 5.5) after the first road is
    // laid. The tutorial must still come to its second hint, the one at index 1.
    support::DragBetween(ScreenOfGround(manager, {1, 5.5f}), ScreenOfGround(manager, {5, 5.5f}));
    ASSERT_TRUE(waitForHint(script->Lessons[1].Hint));

    drag(1, 2);
    drag(1, 3);
    // The next two drags start at towers 2 and 3, so both have to belong to the player first.
    ASSERT_TRUE(StepUntil([&] { return manager.IsSelfTower("2") && manager.IsSelfTower("3"); }));
    drag(2, 4);
    drag(3, 4);
    EXPECT_TRUE(waitForHint(script->EndText));
}

class Guidance : public BattleTest {
protected:
    // Towers are numbered in list order, so tower 2 is the blue one of level 5 and tower 4 the red
    // one. They are the two ends of the first road that the guidance asks for. The battle starts
    // first because Init needs its canvas and manager.
    Guidance() {
        Start({{3, 1, kBlue, 35}, {0, 5, kBlue, 5}, {6, 6, kNeutral, 35}, {3, 11, kRed, 35}});
        guidance->Init(*manager.Canvas, manager);
        guidance->SetData(Level1Guidance());
    }

    static bool IsPointing() { return IsShown("TipAttIcon"); }

    std::unique_ptr<SmallGameGuidance> guidance = std::make_unique<SmallGameGuidance>();
};

TEST_F(Guidance, PointsAtTheTargetAndMovesOnWhenThePlayerLaysTheRoad) {
    guidance->TryNext();
    ASSERT_TRUE(IsPointing());
    const Vec2 top = manager.WorldToScreenPos(Manager::GetTowerTopPos(&Tower(4)));
    const Vec2 tip = support::RequireUi("TipAttIcon").GetComponent<UiRect>()->LocalToScreen({});
    // The offset of 85 is in canvas units and the positions are in pixels, so it is multiplied by
    // the scale factor: at a factor of 0.5 the tip sits 42.5 pixels above the tower top.
    EXPECT_LT(glm::distance(tip, top + Vec2(0, 85 * manager.Canvas->ScaleFactor())), 0.5f);

    // A road that is not the one asked for leaves the index at 0. Only the road from 2 to 4
    // completes the step.
    Link(1, 3);
    EXPECT_EQ(guidance->CurruntIndex(), 0);
    Link(2, 4);
    EXPECT_EQ(guidance->CurruntIndex(), 1);
    // Completing a step hides the tip, and nothing is pointed at until TryNext is called again.
    EXPECT_FALSE(IsPointing());

    guidance->TryNext();
    EXPECT_EQ(guidance->CurruntIndex(), 2) << "the road of the second step is laid already";
    EXPECT_FALSE(IsPointing()) << "the third leads to an own tower";
}

TEST_F(Guidance, LaysTheRoadItselfAfterSixSeconds) {
    // Time that passes before a step is shown must not count. If these 100 seconds did, the road
    // would be there at the first check instead of after 5.5 + 0.5 = 6 seconds.
    guidance->UpdateTimer(100);
    guidance->TryNext();
    guidance->UpdateTimer(5.5f);
    Settle();
    EXPECT_THAT(Roads(), IsEmpty());

    guidance->UpdateTimer(0.5f);
    Settle();
    // However long the wait, no second road follows, because the next step has not been started by
    // TryNext.
    guidance->UpdateTimer(100);
    Settle();
    EXPECT_THAT(Roads(), ElementsAre("2>4"));
}

TEST_F(Guidance, GivesUpStepsThatNoLongerApply) {
    guidance->TryNext();
    // First the target changes to camp 1, which takes the tip away. Then the tower where the road
    // would start goes to camp 2, and by then the step has been given up and the index is 1.
    manager.ChangeTowerCamp(Tower(4).info, 1);
    EXPECT_FALSE(IsPointing());
    manager.ChangeTowerCamp(Tower(2).info, 2);
    EXPECT_EQ(guidance->CurruntIndex(), 1);

    guidance->TryNext();
    EXPECT_TRUE(guidance->IsOver()) << "the other steps build on the first road, or on a tower not yet taken";

    // New data starts the guidance afresh although the former list was over, so the index below
    // counts within the new list.
    guidance->SetData(Level2Guidance());
    guidance->TryNext();
    Link(1, 3);
    manager.ForceCurrentTowerLink("3", "4");
    manager.ChangeTowerLevel(Tower(1).info, 36);
    // The index is read once after a laid road, a forced road and a level change, and together
    // they may finish one step only.
    EXPECT_EQ(guidance->CurruntIndex(), 1);
}

TEST_F(Guidance, StopsListeningWhenDisposedOrDestroyed) {
    guidance->Disponse();
    Step();
    EXPECT_FALSE(manager.Root()->FindDescendant("TipAttIcon"));
    EXPECT_EQ(manager.LineRoot()->ChildCount(), 0);
    EXPECT_TRUE(manager.LineCreateEvent.Empty());

    // Init must work again after Disponse. This time the object itself is deleted, so the road
    // laid next would call into freed memory if a listener had stayed registered.
    guidance->Init(*manager.Canvas, manager);
    guidance.reset();
    Link(2, 4);
    EXPECT_TRUE(manager.TowerLevelChangeEvent.Empty());
}

class DeveloperScene : public DisplayTest {
protected:
    DeveloperScene() {
        // The seed has to be stored before the scene loads, because the field is expected to show
        // it from the start.
        Preferences::SetInt(kSeedKey, 7);
        Scene::Load("Test");
        Step(2);
    }

    // Within a fixture the bare name Test means the base class from gtest, so the path is written
    // out from the global namespace.
    static Manager& Battle() { return ::SmallGame::Test::Test::Ins()->Manager(); }
    static LayerIntent& Intent() { return Contexs::Server().Intent(); }

    static constexpr char kSeedKey[] = "SMALL_GAME_TEST_SEED";
};

TEST_F(DeveloperScene, TheSeedFieldIsStoredWhenWholeAndSetsTheReactionWhenANumber) {
    EXPECT_EQ(TextOf("F_Random"), "7");
    // One text feeds two values. The stored seed takes whole numbers only, so "1.5" stores 0 while
    // the reaction becomes 1.5, and "fast" sets both to 0. The first row leaves 12 behind, so the
    // zeros after it show that the old value is overwritten and not just kept.
    const struct {
        std::string text;
        int seed;
        float reaction;
    } cases[] = {{"12", 12, 12}, {"1.5", 0, 1.5f}, {"fast", 0, 0}};
    for (const auto& row : cases) {
        TypeInto("F_Random", row.text);
        Tap("F_Load");
        EXPECT_EQ(Preferences::GetInt(kSeedKey), row.seed) << row.text;
        EXPECT_EQ(IntentExtension::LevelData(Intent()).Speed, row.reaction) << row.text;
    }
}

TEST_F(DeveloperScene, LoadsTheTypedLevelWithTheTypedBuffAndKeepsTheBattleForAnyOtherText) {
    // The buff applies as soon as it is typed, before any button is tapped, and must outlast the
    // loads that follow.
    TypeInto("F_Buff", "2.5");
    EXPECT_EQ(IntentExtension::Buff(Intent()).CreateBuff, 2.5f);
    TypeInto("F_Input", "2");
    Tap("F_LoadSpecial");
    const auto towers = Battle().GetTowers();
    EXPECT_EQ(std::ssize(towers), Config::Table().TowerGameLevelAsset().Get(2).TowerNum);

    for (const char* text : {"two", "99999"}) {
        TypeInto("F_Input", text);
        Tap("F_Load");
    }
    // Both texts together leave exactly one error, so one of them is passed over without a report.
    EXPECT_EQ(TakeErrors().size(), 1U);
    // The same towers as before the two taps mean that the battle was not built anew.
    EXPECT_EQ(Battle().GetTowers(), towers);
    EXPECT_EQ(IntentExtension::Buff(Intent()).CreateBuff, 2.5f);
}

TEST_F(DeveloperScene, ControlsSpeedViewAndCommand) {
    TypeInto("F_Speed", "2");
    Tap("F_Load");
    StepSeconds(1);
    // One second of frames at speed 2 should show about 2 on the battle clock. The tolerance
    // leaves room for frames that do not fall exactly on the second.
    EXPECT_NEAR(std::stof(TextOf("F_Time")), 2, 0.15f);
    // Emptying the field returns to normal speed at once, with no tap on F_Load.
    TypeInto("F_Speed", "");
    EXPECT_EQ(Time::Scale(), 1);

    const SceneObject& camera = Battle().Camera3D->Object();
    const Mat4 usual = camera.WorldMatrix();
    Tap("F_View");
    // A forward direction with y near -1 looks straight down. The second tap has to restore the
    // earlier matrix exactly, not just closely.
    EXPECT_NEAR(camera.Forward().y, -1, 1e-4f);
    Tap("F_View");
    EXPECT_EQ(camera.WorldMatrix(), usual);

    Tap("F_Tog");
    EXPECT_TRUE(Manager::IsCanSelect(2));
}

// The battles outside the campaign are play too, and a player who only watches them sees every picture.
class SceneOfPlay : public DisplayTest, public testing::WithParamInterface<const char*> {};

TEST_P(SceneOfPlay, NotesPlayInEveryFrame) {
    Scene::Load(GetParam());
    Step(2);
    int frames = 0;
    // The loop ends at the first frame without play, so a failure tells how many frames were good.
    // Forty frames of half a second cover 20 seconds.
    for (; frames < 40 && PlayOnScreen::InThisFrame(); ++frames) Step(1, 0.5);
    EXPECT_EQ(frames, 40);
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneOfPlay, testing::Values("Tutorial", "Test"));

using CampaignScene = DisplayTest;

TEST_F(CampaignScene, LeavingGivesUpTheBattleAndAResetIsAnnounced) {
    SmallGameModule& module = Game::ClientManager::SmallGame();
    // All three flags are raised first, since otherwise the check below could pass on their
    // default values.
    module.IsPlaying = module.IsInMagicGuidance = module.isJumpExitScene = true;
    SmallGameScene::OnDestory();
    EXPECT_FALSE(module.IsPlaying || module.IsInMagicGuidance || module.isJumpExitScene);

    int resets = 0;
    // The handler is registered before the reset and counts its calls, so an announcement made
    // twice would fail as well.
    Game::EventManger::Instance().Register<Game::ResetGameSceneEvent>([&](auto) { ++resets; });
    SmallGameScene::ResetScene();
    EXPECT_EQ(resets, 1);
}

}  // namespace
}  // namespace SmallGame
