/*
 * Drives whole scene switches with a test host and a package server, and compares the order in
 * which their steps happened. Scene controllers, loading views, events and actions append to one
 * list, while FinishSwitch steps frames until the loading window is gone and collects the progress
 * it showed. A switch is given by a target and a list of tools such as parameters, actions or a
 * view. The tests cover a packed first start, a start without packages, unknown targets, leaked
 * tags and the look of the default view.
 */
#include <algorithm>
#include <any>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/resources/bundles/BundleManager.h"
#include "engine/resources/diagnostics/LoadPercent.h"
#include "engine/resources/diagnostics/MyLog.h"
#include "engine/runtime/core/ZefraManager.h"
#include "engine/runtime/events/EventManager.h"
#include "engine/runtime/scenes/BaseLoad.h"
#include "engine/runtime/scenes/FCLoadingPlane.h"
#include "engine/runtime/scenes/FSceneTemplate.h"
#include "engine/runtime/timers/Timer_Mix.h"
#include "platform/core/types/TypeRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/ui/immediate/Gui.h"
#include "support/UiDriver.h"
#include "support/desktop/OffscreenDisplay.h"
#include "support/engine/PackageTest.h"

namespace {

using namespace Kesmer;
using namespace testing;
using enum GameProgress;
using platform::Routine;
using platform::Scene;
using support::TestHost;

// The host's list of calls is the one record of what happened, and in which order.
void Note(std::string event) {
    // The cast is unchecked and relies on the manager's host being a TestHost.
    static_cast<TestHost&>(ZefraManager::GetDravel()).Calls.push_back(std::move(event));
}

// Notes the active scene together with the first argument, so "Begin Battle 7" proves both. That
// argument must hold an int, as any_cast throws for another type; without arguments the number is
// 0.
class Stage : public FSceneTemplate<Stage> {
    void Begin(const Arguments& objs) override {
        Note(fmt::format("Begin {} {}", Scene::ActiveName(),
                         objs.empty() ? 0 : std::any_cast<int>(objs.front())));
    }
    void EndScene() override { Note("EndScene"); }
};

// Each part waits half a second before it is noted, so its place in the list shows whether the
// switch waited for it.
class Curtain : public BaseLoad {
    Routine PlayStart() override { return Take("PlayStart"); }
    Routine PlayResoureOver() override { return Take("PlayResoureOver"); }
    Routine PlayEnd() override { return Take("PlayEnd"); }

    // Takes the text by value, because the coroutine goes on after the caller's temporary string
    // is gone; a reference would dangle after the wait.
    static Routine Take(std::string part) {
        co_await platform::WaitSeconds(0.5f);
        Note(part);
    }
};

Routine Pause() {
    co_await platform::WaitSeconds(0.5f);
}

constexpr const char* kStage = R"({"Children": [{"Name": "Stage", "Components": {"Stage": {}}}]})";

class SceneSwitch : public support::PackageTest {
protected:
    SceneSwitch() {
        platform::TypeRegistry::Add<Stage, Curtain>();
        // Relay is the scene for GP_NONE and has no Stage, so entering it notes no Begin.
        WriteResource("Scenes/Relay.scene.json", "{}");
        for (const char* name : {"Login", "Menu", "Home"})
            WriteResource(fmt::format("Scenes/{}.scene.json", name), kStage);
        WriteResource("Curtain.object.json", R"({"Components": {"UiRect": {}, "Curtain": {}}})");
        Scenes().SetScene(GP_NONE, "Relay");
        Scenes().SetScene(GP_LOG, "Login");
        Scenes().SetScene(GP_Home, "Home");

        // The event carries the step first and the mode of the switch second. Both are noted as
        // numbers, as in "Event 0 to 6".
        EventManager::instance().AddEvent(
            "LOADEVENT", {.mAnyEvents = [](const Arguments& objs) {
                const auto mode = std::any_cast<std::shared_ptr<LoadMode>>(objs.at(1));
                Note(fmt::format("Event {} to {}", int(std::any_cast<LoadType>(objs.at(0))),
                                 int(mode->ToSceneName)));
            }});

        // The first scene's controller is to bring the library up.
        ZefraManager::Engine()->Object().Destroy();
        Step();
    }

    static LoadSceneManager& Scenes() { return LoadSceneManager::instance(); }

    // The flag is set ahead of Reinstall and the load, so that it is in place when the scene
    // brings the library up.
    void StartIn(const char* scene, bool isNoPack) {
        Hosting.IsNoPack = isNoPack;
        Reinstall();
        Scene::Load(scene);
        Step();
    }

    // Gives each step up to Lt_Back a callback. The lambda copies step and name, since it runs
    // after the loop and this call have ended.
    static std::shared_ptr<LoadTool> Actions(const std::string& name) {
        auto actions = std::make_shared<ActionMode>();
        for (int step = 0; step <= int(LoadType::Lt_Back); ++step) {
            actions->mCallBack[LoadType(step)] = [=] { Note(fmt::format("Action {} of {}", step, name)); };
        }
        return actions;
    }

    static std::shared_ptr<LoadTool> Params(int value) {
        auto params = std::make_shared<ParamsMode>();
        params->mObjs = {value};
        return params;
    }

    static std::shared_ptr<LoadTool> View(const std::string& name) {
        auto view = std::make_shared<PlaneMode>();
        view->PlaneName = name;
        return view;
    }

    // The states of the tracker that frames ended with, as "key 70".
    static std::vector<std::string> FinishSwitch() {
        std::vector<std::string> states;
        StepUntil([&] {
            const auto window =
                ZefraManager::GetActiveWindos("CommonControl/FLoadingPlane").As<FCLoadingPlane>();
            // Without an active loading window the switch is over.
            if (!window) return true;
            const LoadPercent::PerData& now = window->Percent().GetPercent();
            const std::string state = fmt::format("{} {:.0f}", now.key, now.pre * 100);
            // A state equal to the last one is dropped, so that the result does not depend on how
            // many frames a state lasted.
            if (states.empty() || states.back() != state) states.push_back(state);
            return false;
        });
        return states;
    }

    std::vector<std::string> TakeCalls() { return std::exchange(Host->Calls, {}); }
};

TEST_F(SceneSwitch, ThePackedFirstSwitchUpdatesLoadsAndEntersASceneFromTheServer) {
    // Version 1 is shipped with the texts alone. The Battle scene is added afterwards, in the
    // version 2 that goes to the server, so it can be entered only once the update has been
    // fetched.
    support::Package package(1);
    package.AddBundle("ui/texts", {{"Greeting.txt", "hello"}});
    package.WriteShipped(StreamingFolder());
    package.Config.versionId = package.Map.versionId = 2;
    package.AddBundle("scenes/battle", {{"Scenes/Battle.scene.json", kStage}});
    package.WriteServer(Server.Folder());
    Scenes().SetScene(GP_Battle, "Battle");
    Host->GatheredPaths = {"ui"};

    StartIn("Login", false);
    Host->Preload = std::make_shared<Timer_Mix>(1);
    // Two waits of half a second form the preload, which the handler below plays when LT_BeginMask
    // is reported.
    for (int i = 0; i < 2; ++i) Host->Preload->AddTimer(std::make_shared<Timer_Coroutine>(Pause()));
    EventManager::instance().AddEvent("LOADEVENT", {.mAnyEvents = [&](const Arguments& objs) {
                                          if (std::any_cast<LoadType>(objs.at(0)) == LoadType::LT_BeginMask)
                                              Host->Preload->Play();
                                      }});
    // Drops what was logged so far, so that the messages taken after the switch can be matched
    // with the count in the log window.
    TakeInfos();
    const platform::Ref<MyLog> log = MyLog::SetLog(MyLog::MyLogType::LT_Normal);
    // The null tool is skipped, and of the two Params the later one wins: Battle begins with 7,
    // not 1.
    Scenes().LoadScene(GP_Battle, {Params(1), nullptr, Actions("first"), Params(7)});
    const std::vector<std::string> states = FinishSwitch();
    const std::vector<std::string> infos = TakeInfos();

    // The library's managers are loaded within this first switch, after its opening step.
    // PreLoadObject comes with false for the scene being left and with true for the one entered,
    // and the old scene ends before the new one begins.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("Begin Login 0", "Event 0 to 6", "Action 0 of first", "LoadManager",
                            "Event 1 to 6", "PreLoadObject Login false", "LoadFrontScene 6", "EndScene",
                            "Begin Battle 7", "PreLoadObject Battle true", "Action 2 of first",
                            "Event 2 to 6", "Action 3 of first", "Event 3 to 6"));
    // Checked as a superset, since the percentages on which frames happen to end vary with timing.
    EXPECT_THAT(states, IsSupersetOf({"Initialize_Resources 100", "LoadAssetBundles 95", "LoadingScene 70",
                                      "Preloading 95"}));
    EXPECT_EQ(states.back(), "Preloading 100");
    EXPECT_EQ(TextInBundles("greeting"), "hello");
    EXPECT_THAT(infos, IsSupersetOf({HasSubstr("加载资源消耗"), HasSubstr("加载单件管理器"),
                                     HasSubstr("卸载当前场景消耗"), HasSubstr("切换场景消耗"),
                                     HasSubstr("预加载消耗"), HasSubstr("加载场景Battle总时间")}));
    // The log window outlives the scenes and has counted every message of the switch.
    ASSERT_TRUE(log);
    Step();
    const auto counted = std::ranges::find_if(
        platform::Gui::Shown(), [](const platform::Gui::Item& item) { return item.Text.starts_with("("); });
    ASSERT_NE(counted, platform::Gui::Shown().end());
    // The window pads its count to two digits and counts warnings as well as infos.
    EXPECT_EQ(counted->Text, fmt::format("({:02})", infos.size() + TakeWarnings().size()));

    // Clears the requests of the update, so that the later check shows the second switch asking
    // the server for nothing.
    Server.TakeRequests();
    Scenes().LoadScene(GP_Home, {Actions("second"), View("Curtain")});
    EXPECT_THAT(FinishSwitch(), ElementsAre(" 0", "LoadingScene 70", "Preloading 100"));
    // LoadManager is missing, as the library is already up. Action 4 of the first switch runs just
    // now, when its scene has been replaced. The parts of Curtain hold the steps back: PlayStart
    // comes before Event 1 and PlayEnd before Event 3.
    EXPECT_THAT(TakeCalls(), ElementsAre("Event 0 to 5", "Action 0 of second", "PlayStart", "Event 1 to 5",
                                         "PlayResoureOver", "PreLoadObject Battle false", "LoadFrontScene 5",
                                         "EndScene", "Begin Home 0", "PreLoadObject Home true",
                                         "Action 4 of first", "Action 2 of second", "Event 2 to 5", "PlayEnd",
                                         "Action 3 of second", "Event 3 to 5"));
    EXPECT_THAT(Server.TakeRequests(), IsEmpty());
    EXPECT_EQ(Scenes().CurMode->FromSceneName, GP_Battle);
    EXPECT_EQ(Scenes().LastGameProgress(), GP_Battle);
}

TEST_F(SceneSwitch, StartedInAnotherSceneWithoutPackagesItEntersThatSceneAnew) {
    // No LoadScene is called in this test: started in Menu, the library begins the switch on its
    // own.
    StartIn("Menu", true);
    // Showing a view that is not a BasePlane logs an error. The window does not survive the
    // switch, as checked below.
    const auto window = ZefraManager::ShowWindos("Curtain");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("界面没有继承BasePlane")));
    EXPECT_THAT(FinishSwitch(), ElementsAre(" 0", " 30", "LoadingScene 70", "Preloading 100"));

    // Begin is noted once, after LoadFrontScene, so the first entry into Menu does not start its
    // controller.
    EXPECT_THAT(TakeCalls(), ElementsAre("Event 0 to 2", "EndScene", "LoadManager", "Event 1 to 2",
                                         "LoadFrontScene 2", "Begin Menu 0", "Event 2 to 2", "Event 3 to 2"));
    EXPECT_FALSE(window);
    // Loading counts as complete although nothing was requested or installed.
    EXPECT_TRUE(BundleManager::instance()._isLoadComplete);
    EXPECT_THAT(Server.TakeRequests(), IsEmpty());
    EXPECT_THAT(AllInstalled(), IsEmpty());
}

TEST_F(SceneSwitch, UnknownKeysAndViewsCostThePlayerNothing) {
    StartIn("Login", true);
    // GP_World was never given a scene. The direct call ignores it and leaves the pending switch
    // to Home alone, whereas LoadScene throws.
    Scenes().LoadDirectScene(GP_Home);
    Scenes().LoadDirectScene(GP_World);
    EXPECT_THROW(Scenes().LoadScene(GP_World), std::out_of_range);
    Step(5);
    EXPECT_EQ(Scene::ActiveName(), "Home");
    // GP_NONE does have a scene, yet asking for it leaves the progress at GP_Home.
    Scenes().LoadDirectScene(GP_NONE);
    EXPECT_EQ(Scenes().CurGameProgress(), GP_Home);

    // A view that cannot be found costs one error, and the switch goes on to Login.
    Scenes().LoadScene(GP_LOG, {View("Missing")});
    FinishSwitch();
    EXPECT_THAT(TakeErrors(), ElementsAre("没有控件Missing"));
    EXPECT_EQ(Scene::ActiveName(), "Login");
}

TEST_F(SceneSwitch, ATagThatOutlivesItsObjectIsReported) {
    Hosting.IsLeaker = true;
    StartIn("Login", true);
    const auto forgotten = Spawn("Forgotten");
    forgotten->MonitorLeaker();
    // Holding the tag beyond the life of its object is what makes the leak: the switch removes
    // Forgotten, but the tag lives on.
    const std::shared_ptr<FLeaker> held = forgotten->Leaker;
    // Neither this object nor the next may be reported: nobody else holds the tag of Freed, and
    // Sleeping, though inactive, still exists because it is kept across scenes.
    Spawn("Freed")->MonitorLeaker();
    const auto sleeping = Spawn("Sleeping");
    sleeping->MonitorLeaker();
    sleeping->Object().KeepAcrossScenes();
    sleeping->Object().SetActive(false);

    Scenes().LoadScene(GP_Home);
    FinishSwitch();
    // The single report names the object with its type, then Login, the scene in which it was
    // tagged.
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre(MatchesRegex("警告:泄露脚本:\\[Forgotten-Kesmer.UnitObject]\\[Login]\\[[0-9]+]\n")));
}

TEST_F(SceneSwitch, TheDefaultViewCoversTheScreenAndShowsTheProgress) {
    const support::OffscreenDisplay display;
    StartIn("Login", true);
    // Going there and back shows the view twice, so a second showing is checked as well.
    for (const GameProgress target : {GP_Home, GP_LOG}) {
        Scenes().LoadScene(target);
        Step();
        StepUntil([] { return support::TextOf("Step") == "正在进入场景"; });
        const support::Screenshot screen = display.Capture();
        screen.Save("loading-view");
        // Each pixel of this 540 by 300 area must have the one colour, so nothing of the scene
        // shows through.
        EXPECT_EQ(screen.Count({0, 0, 540, 300}, platform::Color::FromRgb(0x22305c)), 540 * 300);
        // Counts the bar's pixels along a single row: 404 at 70 percent is 282.8, with a tolerance
        // of 2.
        EXPECT_NEAR(screen.Count({0, 480, 540, 1}, platform::Color::FromRgb(0xffa62b)), 404 * 0.7, 2);
        FinishSwitch();
        Step();
        EXPECT_FALSE(support::IsShown("Step"));
    }
}

}  // namespace
