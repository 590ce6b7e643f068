/*
 * Opens, covers, pools and closes windows through ZefraManager and checks what each window is told
 * and which stay open. The fixture writes small window resources that carry a Probe, whose
 * overrides append their calls to the Trace of a shared Script. On can attach an action to one
 * such moment, so a test can open or close windows from inside a callback. Trace() empties the
 * record as it reads it, so each comparison covers what happened since the last one. Objects are
 * destroyed as a frame ends, so tests step before they expect a reference to be empty.
 */
#include <functional>
#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/runtime/events/EventManager.h"
#include "engine/runtime/windows/BasePlane.h"
#include "engine/runtime/windows/FCMainCanvas.h"
#include "platform/core/types/TypeRegistry.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "support/engine/EngineTest.h"

namespace {

using namespace Kesmer;
using namespace platform;
using testing::ElementsAre;
using enum WinShowType;

// What the windows of a test were told, and what they are to do when told.
struct Script {
    std::string Trace;
    // Keyed by window and moment, such as "A.init"; an action is used up by its first run.
    std::map<std::string, std::function<void(BasePlane&)>> Once;
};

struct Probe : BasePlane {
    void Note(const std::string& what) {
        Script& script = Runtime::Slot<Script>();
        script.Trace += HandleID + "." + what + " ";
        // The action is taken out of the map before it runs, so one that causes the same moment
        // again, such as a reset inside init, does not repeat itself. The note is written first,
        // so whatever the action causes follows it in the trace.
        if (auto action = script.Once.extract(HandleID + "." + what)) action.mapped()(*this);
    }
    void Init(const Arguments&) override { Note("init"); }
    void openPool(OpenType type, const Arguments&) override {
        Note(type == OpenType::OT_Active ? "refresh" : "unpool");
    }
    void OnFocus(bool isFocus, Ref<BasePlane>) override { Note(isFocus ? "focus" : "blur"); }
    void OnBack(const std::string& dependPanel) override { Note("back:" + dependPanel); }
    void BackPoolClear() override { Note("pool"); }
    void Clear() override { Note("clear"); }
    bool IsOtherCanClose() override { return CanClose; }

    using BasePlane::mMsgMesh;
    using BasePlane::mUniMode;
    bool CanClose = true;
};

class Windows : public support::EngineTest {
protected:
    Windows() {
        // Probe has to be registered before a resource naming it as a component is created.
        TypeRegistry::Add<Probe>();
        ZefraManager::Create("CommonControl/MainCanvas");
        for (const char* name : {"A", "B", "C"}) Define(name, "");
        Define("Temp", R"("nUiType": "UI_TEMP")");
        Define("Solid", R"("nUiType": "UI_SOLID")");
        Define("Solf", R"("nUiType": "UI_SOLF")");
        Define("Pop", R"("StarAnimation": "PopIn", "CloseAnimation": "PopOut", "RefreshType": "Overlying")");
    }

    // `fields` is JSON text placed inside the Probe component, and an empty text leaves its
    // defaults. The margin of 5 and the first bone's scale of 2 differ from what the canvas and
    // the clips set, so tests can see them replaced or restored.
    void Define(const std::string& name, const std::string& fields) {
        WriteResource(name + ".object.json", R"({
            "Components": {"UiRect": {"Anchor": "Stretch", "Margin": [5, 5, 5, 5]}, "FCUniversalPanel": {}, "Probe": {)" +
                                                 fields + R"(}},
            "Children": [{"Name": "F_Bone_1", "Scale": 2}, {"Name": "F_Bone_2"}, {"Name": "F_Bone_3"},
                         {"Name": "F_Bone_4"}, {"Name": "F_Bone_5"}]})");
    }

    static Ref<Probe> Show(const std::string& name, WinShowType type = WT_Normal, Arguments arg = {}) {
        return ZefraManager::ShowWindos(name, type, std::move(arg)).As<Probe>();
    }
    // Reading also clears, so a call whose result is dropped serves to discard the notes so far.
    static std::string Trace() { return std::exchange(Runtime::Slot<Script>().Trace, {}); }
    static void On(const std::string& moment, std::function<void(BasePlane&)> action) {
        Runtime::Slot<Script>().Once[moment] = std::move(action);
    }
    // Lists the names in a fixed order, not in the order of opening.
    static std::string OpenOnes() {
        std::string names;
        for (const std::string name : {"A", "B", "C", "Temp", "Solid", "Solf"}) {
            if (ZefraManager::GetActiveWindos(name)) names += name + " ";
        }
        return names;
    }
    static float BoneScale(BasePlane& window) { return window.GetAnimationBones(0)->LocalScale().x; }
};

TEST_F(Windows, TheKindDecidesWhatAnOpeningClosesAndWhoHasTheFocus) {
    // A normal opening closes the window below, while WT_NoClose and the temporary kind only take
    // its focus. UI_SOLF does not even do that. The last column holds what survives an unnamed
    // close with true.
    const struct {
        const char* Name;
        WinShowType Type;
        const char* Opening;
        const char* LeftByAnUnnamedClose;
    } kCases[] = {
        {"B", WT_Normal, "A.clear B.init ", ""},      {"B", WT_NoClose, "A.blur B.init ", ""},
        {"Temp", WT_Normal, "A.blur Temp.init ", ""}, {"Solid", WT_Normal, "A.clear Solid.init ", "Solid "},
        {"Solf", WT_Normal, "Solf.init ", "Solf "},
    };
    for (const auto& each : kCases) {
        Show("A");
        Trace();
        Show(each.Name, each.Type);
        EXPECT_EQ(Trace(), each.Opening);
        ZefraManager::CloseWindos("", true);
        EXPECT_EQ(OpenOnes(), each.LeftByAnUnnamedClose);
        // With false the unnamed close takes the solid kinds as well, which also leaves an empty
        // screen for the next case.
        ZefraManager::CloseWindos("", false);
        EXPECT_EQ(OpenOnes(), "");
    }
}

TEST_F(Windows, ShowingAnOpenWindowGoesByItsRefreshType) {
    const struct {
        const char* Type;
        const char* Trace;
        bool IsSameObject;
    } kCases[] = {
        {"Overlying", "Overlying_1.init Overlying_1.blur Overlying_2.init ", false},
        {"None", "None.init ", true},
        {"Refresh", "Refresh.init Refresh.refresh ", true},
        {"Reset", "Reset.init Reset.clear Reset.init ", false},
    };
    for (const auto& each : kCases) {
        Define(each.Type, fmt::format(R"("RefreshType": "{}")", each.Type));
        const Ref<Probe> first = Show(each.Type);
        // WT_NoClose keeps the second opening from closing the first window by itself, so the
        // trace shows the effect of the refresh type alone.
        EXPECT_EQ(Show(each.Type, WT_NoClose) == first, each.IsSameObject) << each.Type;
        EXPECT_EQ(Trace(), each.Trace);
        ZefraManager::CloseWindos("", true);
        Trace();
    }
}

TEST_F(Windows, WhatCannotBeShownIsReported) {
    WriteResource("Bare.object.json", "{}");
    // Each operand is empty, so all three are evaluated. The empty name and "null" are turned down
    // silently, and both lines about Missing come from the third.
    EXPECT_FALSE(Show("") || Show("null") || Show("Missing"));
    // The window is shown all the same; the absence of a BasePlane is merely logged.
    EXPECT_TRUE(ZefraManager::ShowWindos("Bare"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("没有控件Missing", "未找到窗口： Missing", "Bare界面没有继承BasePlane"));
}

TEST_F(Windows, TheBackQueueBringsWindowsBackBottomFirstAsTheyWere) {
    // Keeps this window out of the back queue: it is closed by C like the others but does not
    // return with them.
    Show("Temp")->SetCloseBack();
    const Ref<Probe> lower = Show("A", WT_NoClose, {7});
    lower->mBackObject = std::string("page 3");
    lower->SetSelfLay(40);
    Show("B", WT_NoClose);
    const Ref<Probe> cover = Show("C", WT_Back);
    EXPECT_EQ(OpenOnes(), "C ");
    // Lets the closed objects be destroyed, so the ones that return are new and must have been
    // given their state again.
    Step();
    Trace();

    cover->CloseMySelf();
    // A returns before B, so B ends up on top with the focus as before. Each is initialised first
    // and then told who it returns from.
    EXPECT_EQ(Trace(), "C.clear A.init A.back:C A.blur B.init B.back:C ");
    const Ref<BasePlane> again = ZefraManager::GetActiveWindos("A");
    // Arguments, back object and sorting order have to be carried over by the queue, since the old
    // object no longer exists.
    EXPECT_EQ(std::any_cast<int>(again->mArgs.at(0)), 7);
    EXPECT_EQ(std::any_cast<std::string>(again->mBackObject), "page 3");
    EXPECT_EQ(again->GetComponent<Canvas>()->SortingOrder, 40);

    // Closing with true gives up the queue, so A and B, which C had closed again, do not return.
    Show("C", WT_Back)->CloseMySelf(true);
    EXPECT_EQ(OpenOnes(), "");
}

TEST_F(Windows, ThePoolKeepsOneWindowANameAndReleasesTheOneItReplaces) {
    const Ref<Probe> kept = Show("A");
    // The pool flag applies to the window being covered: A is told "pool" in place of "clear" and
    // later returns as the same object.
    Show("B", WT_Pool | WT_Back)->CloseMySelf();
    EXPECT_EQ(Trace(), "A.init A.pool B.init B.clear A.unpool A.back:B ");
    EXPECT_TRUE(kept->IsRunning());

    Define("Copy", R"("RefreshType": "Overlying")");
    const Ref<Probe> first = Show("Copy");
    const Ref<Probe> second = Show("Copy", WT_NoClose);
    Show("B", WT_Pool);
    Step();
    // Both copies share one name in the pool. The upper one goes in first and is released when the
    // lower one takes its place, so the first is the one kept, inactive.
    EXPECT_FALSE(second);
    EXPECT_FALSE(first->Object().ActiveSelf());
    ZefraManager::ClearBackWindos();
    Step();
    EXPECT_FALSE(first);
}

TEST_F(Windows, AWindowShownWithResetRenewsTheOneBelowWhenItCloses) {
    Show("A", WT_Pool, {1});
    const Ref<Probe> dialog = Show("Temp", WT_Reset);
    Trace();
    dialog->CloseMySelf();
    // The window below is built anew and not merely focused, and it keeps the show type and
    // arguments it was opened with.
    EXPECT_EQ(Trace(), "Temp.clear A.clear A.init ");
    EXPECT_EQ(ZefraManager::GetActiveWindos("A")->mWinShowType, WT_Pool);
    EXPECT_EQ(ZefraManager::GetActiveWindos("A")->mArgs.size(), 1U);

    Show("B", WT_NoClose);
    Show("C", WT_Reset);
    // The reset flag does not keep the windows below open. With Temp they stayed because of its
    // temporary kind, but C is an ordinary window.
    EXPECT_EQ(OpenOnes(), "C ");
}

TEST_F(Windows, ARequestInsideInitWaitsForTheOpeningToEnd) {
    On("A.init", [](BasePlane& window) {
        window.CloseMySelf();
        EXPECT_EQ(OpenOnes(), "A ");
    });
    // The postponed close is carried out before ShowWindos returns, so the caller gets an empty
    // reference.
    EXPECT_FALSE(Show("A"));
    On("A.init", [](BasePlane& window) {
        window.CloseMySelf();
        window.CloseMySelf();
        // The first request is put off, the second closes at once, while init is still running.
        EXPECT_EQ(OpenOnes(), "");
    });
    EXPECT_FALSE(Show("A"));
    // The reset is put off too, then clears the window and initialises it a second time; by then
    // the action is used up.
    On("A.init", &BasePlane::ResetMySelf);
    Show("A");
    EXPECT_EQ(Trace(), "A.init A.clear A.init A.clear A.init A.clear A.init ");
    EXPECT_EQ(OpenOnes(), "A ");
}

TEST_F(Windows, AClosingWalkSurvivesCallbacksThatOpenAndCloseWindows) {
    for (const char* name : {"A", "B", "C"}) Show(name, WT_NoClose);
    On("C.clear", [](BasePlane&) {
        ZefraManager::CloseWindos("A", true);
        Show("Temp");
    });
    Trace();
    ZefraManager::CloseWindos("", true);
    // The walk goes from the top down. Closing A inside C.clear hands the focus to B, and Temp
    // then takes it. The walk still reaches B, skips the vanished A and leaves Temp, which opened
    // after it began.
    EXPECT_EQ(Trace(), "C.clear A.clear B.focus B.blur Temp.init B.clear ");

    // Destroying the object directly bypasses the manager, which must cope with the dead window at
    // the next opening.
    ZefraManager::GetActiveWindos("Temp")->Object().Destroy();
    Step();
    EXPECT_TRUE(Show("A"));
    EXPECT_EQ(OpenOnes(), "A ");
}

TEST_F(Windows, AReleaseEmptiesTheBinsAndGivesNoticeOnce) {
    Define("Reused", R"("UsePool": true)");
    WriteResource("Row.object.json", "{}");
    int calls = 0;
    int notices = 0;
    const Ref<Probe> window = Show("Reused");
    window->nClosePlaneEvent = [&](BasePlane&) { ++notices; };
    // One event handler, one timer and one group of rows go into the window's bins, and the
    // release has to empty all three.
    window->mMsgMesh.mEventStorage.Add("Tick", {.mAnyEvents = [&](const Arguments&) { ++calls; }});
    window->mMsgMesh.mTimerStorage.Add(Timer_Logic::SetTimer([&](Timer_Logic&) { return ++calls; }, 0));
    FGroup<UnitObject> rows;
    rows._Init("Row", {}, window->Object(), nullptr, nullptr, 2);
    window->mUniMode.Add(rows);

    window->CloseMySelf();
    EventManager::instance().Send("Tick");
    Step(2);
    // One sum checks all bins: a call by event or timer, or a row left over, would make it more
    // than zero.
    EXPECT_EQ(calls + rows.Count(), 0);
    EXPECT_EQ(Show("Reused"), window);
    window->CloseMySelf();
    // The pooled window is the same object, yet its second close gives no notice, because the
    // first one used up the handler.
    EXPECT_EQ(notices, 1);
}

TEST_F(Windows, TheHostsHooksMakeAndSeeWindows) {
    std::string calls;
    Hosting.UICreateExtend = [](const std::string& name) {
        // An empty answer hands the name back to the ordinary lookup, by which Temp is still
        // found.
        return name == "Alias" ? ZefraManager::Create("A") : nullptr;
    };
    Hosting.ShowWindosCall = [&](BasePlane& window) { calls += window.HandleID + " "; };
    Hosting.UpdatePanel = [&] { calls += "update "; };
    Reinstall();
    Show("Alias", WT_NoClose);
    Show("Temp")->CloseMySelf();
    // The window goes by the name it was asked for, not by that of the resource behind it. The
    // last update comes from the closing.
    EXPECT_EQ(calls, "Alias update Temp update update ");
}

TEST_F(Windows, AutomaticSortOrdersLastUntilTheirHeadIsReleased) {
    On("A.init", [](BasePlane& window) { window.SetAutoLay(100); });
    const Ref<Probe> head = Show("A");
    // Automatic orders go up in steps of 20 from the given base: 100 gives the head 120 and the
    // next window 140.
    EXPECT_EQ(head->mSelfLay, 120);
    EXPECT_EQ(Show("Temp")->GetComponent<Canvas>()->SortingOrder, 140);
    head->CloseMySelf();
    // Without the head no order is handed out, so B gets no canvas of its own.
    EXPECT_FALSE(Show("B")->GetComponent<Canvas>());
}

TEST_F(Windows, ANameThatIsLackingGetsAPlaceholderButNeverFromTheGuide) {
    const Ref<Probe> window = Show("A");
    EXPECT_EQ(window->GetGuideObject("F_Bone_2"), window->Object().Find("F_Bone_2"));
    // The guide's lookup stays silent on failure; the one logged error comes from GetFObject,
    // which makes an object in place of the lacking one.
    EXPECT_FALSE(window->GetGuideObject("F_Title"));
    EXPECT_TRUE(window->GetFObject("F_Title"));
    EXPECT_THAT(TakeErrors(), ElementsAre("没有找到物体F_Title"));
}

TEST_F(Windows, ASwipeClosesOnlyAfterARestAndWithoutAVeto) {
    const Ref<Probe> window = Show("A");
    Step(10, 0.1);
    window->OnDrag();
    Step(3, 0.1);
    // Just 0.3 s have passed since the drag, less than the 0.5 asked for, so nothing closes.
    window->OnSwipeClose(0.5f);
    Step(3, 0.1);
    window->CanClose = false;
    // After 0.6 s the rest is long enough, so here the veto alone keeps the window open. The
    // turned-down attempt does not restart the rest.
    window->OnSwipeClose(0.5f);
    EXPECT_FALSE(window->GetIsClose());
    window->CanClose = true;
    window->OnSwipeClose(0.5f);
    EXPECT_TRUE(window->GetIsClose());
}

TEST_F(Windows, ALogicTimerReplacesTheEarlierOneOfItsOwner) {
    std::string calls;
    const auto note = [&](char name) {
        // The comma appends the name and then answers -1, so each timer runs once.
        return [&calls, name](Timer_Logic&) { return calls += name, -1.0f; };
    };
    const Ref<Probe> window = Show("A");
    window->SetLogicTimer(note('a'), 0);
    // The other owner keeps this timer apart, so the third call replaces "a" and not "b".
    window->SetLogicTimer(note('b'), 0, Spawn());
    window->SetLogicTimer(note('c'), 0);
    Step();
    EXPECT_THAT(calls, testing::UnorderedElementsAre('b', 'c'));
}

TEST_F(Windows, AnAnimationMovesTheBonesPutsThemBackAndDelaysTheRelease) {
    const Ref<Probe> window = Show("Pop");
    // The clip writes its own scales, 0.6 at the start and about 1.05 halfway, and the bone's
    // scale of 2 comes back when it ends after 0.3 s.
    EXPECT_FLOAT_EQ(BoneScale(*window), 0.6f);
    Step(1, 0.15);
    EXPECT_NEAR(BoneScale(*window), 1.05f, 1e-3);
    Step(1, 0.15);
    EXPECT_EQ(BoneScale(*window), 2);

    window->CloseMySelf();
    Step(1, 0.15);
    // During the close animation the window no longer counts as active but is not released yet.
    EXPECT_FALSE(window->GetIsClose() || ZefraManager::GetActiveWindos(window->HandleID));
    Step(1, 0.15);
    EXPECT_FALSE(window);
}

TEST_F(Windows, AnAnimationThatIsCutShortFinishesAsWhatItWas) {
    const Ref<Probe> opening = Show("Pop");
    const Ref<Probe> closing = Show("Pop", WT_NoClose);
    // Opening another window ends the first one's animation at once, and the bones must not be
    // left in mid-clip.
    EXPECT_EQ(BoneScale(*opening), 2);
    closing->CloseMySelf();
    Show("Pop", WT_NoClose);
    Step();
    // The cut-short close animation still ends in a release, without waiting for its remaining
    // time.
    EXPECT_FALSE(closing);
}

TEST_F(Windows, AWindowIsReleasedWhateverItsCloseClipIs) {
    // Closing straight after opening asks for the clip that is still playing. This must count as a
    // close, and a clip that does not exist must not hold up the release.
    Define("SameClip", R"("StarAnimation": "PopIn", "CloseAnimation": "PopIn")");
    Define("NoClip", R"("CloseAnimation": "Missing")");
    for (const char* name : {"SameClip", "NoClip"}) {
        const Ref<Probe> window = Show(name);
        window->CloseMySelf();
        StepSeconds(0.5);
        EXPECT_FALSE(window) << name;
    }
}

TEST_F(Windows, PlanesAppearOnFirstUseInTheirOrderAndWindowsFillThem) {
    Define("Loading", R"("LayerType": "LT_Up_Load")");
    Define("Ground", R"("LayerType": -1)");
    const Ref<SceneObject> plane = Show("Loading")->Object().Parent();
    EXPECT_EQ(plane->Name(), "LT_Up_Load");
    // The other planes exist beforehand but stay inactive until a window needs them.
    EXPECT_FALSE(plane->Parent()->Find("LT_Normal")->ActiveSelf());
    EXPECT_EQ(Show("Ground")->Object().Parent()->Name(), "F_LowPlane");

    const Ref<Probe> window = Show("A");
    // The order is that of the layers, not of first use: the plane of A comes into use later but
    // lies below.
    EXPECT_LT(window->Object().Parent()->SiblingIndex(), plane->SiblingIndex());
    const Rect area = window->GetComponent<UiRect>()->ScreenRect();
    // Adds up how far two opposite corners are from those of the screen, so the margin of 5 from
    // the resource must be gone.
    EXPECT_LT(glm::length(area.Min()) + glm::distance(area.Max(), Screen::Size()), 0.01f);
}

TEST_F(Windows, TheCanvasMeasuresTheScreenAndChoosesItsLayers) {
    const Ref<FCMainCanvas> canvas = FCMainCanvas::instance();
    Step();
    EXPECT_NEAR(canvas->UISize().y, 1918, 1);
    EXPECT_NEAR(canvas->UIUint().x, 2, 0.01);
    // At 192 units to one world unit, a height of about 1918 gives 9.99, which is cut down to 9
    // and not rounded.
    EXPECT_EQ(canvas->UIWorldSize(), Vec2Int(5, 9));
    EXPECT_NEAR(FCMainCanvas::GetUISizeToWorld({0, 192}).y, 1, 1e-4);
    Screen::SetSize(1080, 1920);
    // No frame is stepped after the new size, so this call alone has to take it in.
    canvas->UpdateWin();
    EXPECT_NEAR(canvas->UIUint().x, 1, 0.01);

    canvas->ShowLayer(true, "Effect");
    canvas->ShowLayer(false, "UI");
    // Hiding a layer twice must leave it hidden; flipping its bit would bring it back.
    canvas->ShowLayer(false, "UI");
    EXPECT_EQ(canvas->GetMianCamera()->CullingMask, 1 << Layers::kEffect);
}

}  // namespace
