/*
 * Checks which object the pointer reaches and how the widgets answer to presses, drags, keys and
 * the wheel. Fixture helpers build small canvases from JSON, mostly around the middle of the
 * screen. Input is then queued through Input or driver calls such as Tap and Drag, and takes
 * effect as frames are stepped. Results are read from the widgets, from their events, or from the
 * click counter that the buttons of a test share.
 */
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasStack.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/ScrollList.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/TextInput.h"
#include "platform/ui/widgets/Toggle.h"

namespace platform {
namespace {

using namespace support;
using testing::ElementsAre;

// The middle of the 540 by 960 screen, where rectangles without an anchor are centred. The corner
// lies clear of them.
const Vec2 kMiddle(270, 480);
const Vec2 kCorner(5, 5);

// Writes down each event as a word and a space, so that one string shows both which events came
// and in what order.
struct Recorder : Component, PointerHandler {
    void OnPointerEnter(const PointerEvent&) override { Heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { Heard += "exit "; }
    void OnPointerDown(const PointerEvent&) override {
        Heard += "down ";
        // Switches the object off from inside the handler, while the press is still being
        // delivered.
        if (HidesOnPress) Object().SetActive(false);
    }
    void OnPointerUp(const PointerEvent&) override { Heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { Heard += "click "; }

    std::string Heard;
    bool HidesOnPress = false;
};

class UiPointer : public UiTest<> {
protected:
    // The text in more is pasted in front of other members, so it must end with a comma. All
    // blockers share the same 100 by 100 square and overlap completely.
    static std::string Blocker(std::string_view name, std::string_view more = {}) {
        return fmt::format(R"({{"Name": "{}", "Components": {{{}"UiRect": {{"Size": [100, 100]}},
                               "Image": {{"BlocksPointer": true}}}}}})",
                           name, more);
    }

    // Joins the names in the order of the hit list, front to back, so one letter per object spells
    // out the order.
    static std::string NamesHit(Vec2 point = kMiddle) {
        std::string names;
        for (const Ref<SceneObject>& object : CanvasStack::Get().HitTest(point)) names += object->Name();
        return names;
    }

    Recorder& BuildRecorder() {
        BuildCanvas(R"({"Name": "Pad", "Components": {"UiRect": {"Size": [100, 100]}}})");
        return *RequireUi("Pad").AddComponent<Recorder>();
    }

    void CountClicksOf(std::string_view path) {
        Get<Button>(path).Clicked.Add([this] { ++m_clicks; });
    }

    // A window 200 high onto five buttons of 100 each.
    ScrollList& BuildList() {
        const std::string row =
            R"({"Name": "Row", "Components": {"UiRect": {"Size": [200, 100]}, "Button": {}}})";
        // FitsHeight makes Rows 5 * 100 = 500 high, which leaves 500 - 200 = 300 to scroll.
        BuildCanvas(fmt::format(R"({{"Name": "List",
            "Components": {{"UiRect": {{"Size": [200, 200]}}, "ScrollList": {{"Content": "Rows"}}}},
            "Children": [{{"Name": "Rows", "Children": [{0}, {0}, {0}, {0}, {0}], "Components": {{
                "UiRect": {{"Anchor": "StretchTop", "Pivot": [0.5, 1]}}, "ColumnLayout": {{"FitsHeight": true}}}}}}]}})",
                                row));
        // Lets the layout place the rows and size the content before a test touches the list.
        Step();
        return Get<ScrollList>("List");
    }

    int m_clicks = 0;
};

TEST_F(UiPointer, HitsRunByCameraThenSortingLayerThenOrderThenHierarchy) {
    // A wins by its sorting layer despite its low order. B and C tie, so B, later in the
    // hierarchy, is in front. E does not override sorting, so its 999 is ignored and the later D
    // covers it. F falls below the order of the parent canvas. G is drawn by a camera and stays
    // last even in layer 9.
    BuildCanvas(fmt::format(
        "{}, {}, {}, {}, {}, {}",
        Blocker("A", R"("Canvas": {"OverrideSorting": true, "SortingLayer": 1, "SortingOrder": -5},)"),
        Blocker("C", R"("Canvas": {"OverrideSorting": true, "SortingOrder": 100},)"),
        Blocker("B", R"("Canvas": {"OverrideSorting": true, "SortingOrder": 100},)"),
        Blocker("E", R"("Canvas": {"SortingOrder": 999},)"), Blocker("D"),
        Blocker("F", R"("Canvas": {"OverrideSorting": true, "SortingOrder": -1},)")));
    Build(fmt::format(R"({{"Components": {{"Canvas": {{"Camera": "Eye", "SortingLayer": 9}}}},
                          "Children": [{{"Name": "Eye", "Components": {{"Camera": {{}}}}}}, {}]}})",
                      Blocker("G")));
    EXPECT_EQ(NamesHit(), "ABCDEFG");
    EXPECT_EQ(NamesHit(kCorner), "");
}

TEST_F(UiPointer, OnlyWhatIsShownAndAsksForItTakesThePointer) {
    // Faded is invisible but still takes the pointer, since Alpha alone does not stop it. Picture
    // covers the whole canvas but does not ask for the pointer, so it never shows up among the
    // hits.
    BuildCanvas(fmt::format(R"({}, {}, {}, {}, {},
        {{"Name": "Picture", "Components": {{"UiRect": {{"Anchor": "Stretch"}}, "Image": {{}}, "Label": {{}}}}}})",
                            Blocker("Faded", R"("CanvasGroup": {"Alpha": 0},)"),
                            Blocker("Open", R"("CanvasGroup": {"TakesPointer": false},)"), Blocker("Off"),
                            Blocker("Shrunk"), Blocker("Unlit", R"("Canvas": {"Enabled": false},)")));
    RequireUi("Off").SetActive(false);
    RequireUi("Shrunk").SetLocalScale(Vec3(0));
    EXPECT_EQ(NamesHit(), "Faded");

    RequireUi("Faded").SetLocalEulerAngles({0, 0, 45});
    // Turned by 45 degrees, the square reaches 70.7 along each axis instead of 50, so 65 to the
    // side is now inside. The point (45, 45) was inside before and is now beyond the slanted edge.
    EXPECT_EQ(NamesHit(kMiddle + Vec2(65, 0)), "Faded");
    EXPECT_EQ(NamesHit(kMiddle + Vec2(45, 45)), "");
}

TEST_F(UiPointer, APressEndsWhereverItIsReleasedButClicksOnlyWhereItBegan) {
    Recorder& pad = BuildRecorder();
    TapAt(kMiddle);
    EXPECT_EQ(std::exchange(pad.Heard, ""), "enter down up click ");
    // There is no second enter because the pointer still rests on the pad after the tap. The
    // release goes to the pad that was pressed, even though the pointer has left it, and makes no
    // click.
    DragBetween(kMiddle, kCorner);
    EXPECT_EQ(std::exchange(pad.Heard, ""), "down exit up ");
    EXPECT_FALSE(PointerRouter::IsPointerOverUi());
    // This press began on nothing, so the pad hears neither down nor up.
    DragBetween(kCorner, kMiddle);
    EXPECT_EQ(pad.Heard, "enter ");
}

TEST_F(UiPointer, APressThatHidesItsTargetStillCountsAsOverTheUi) {
    BuildRecorder().HidesOnPress = true;
    Input::PressPointer(kMiddle);
    Step();
    // In the frame of the press the answer must still be true, or game code asking then would take
    // the press as meant for the world. One frame later there is nothing left under the pointer.
    EXPECT_TRUE(PointerRouter::IsPointerOverUi());
    Step();
    EXPECT_FALSE(PointerRouter::IsPointerOverUi());
}

TEST_F(UiPointer, AButtonClicksUnlessItIsDisabledCoveredOrGone) {
    const auto canvas = BuildCanvas(fmt::format(R"({{"Name": "Ok", "Children": [{}],
        "Components": {{"UiRect": {{"Size": [200, 100]}}, "Button": {{}}}}}})",
                                                Blocker("Icon")));
    CountClicksOf("Ok");
    // Icon blocks the pointer but handles no clicks, so the tap must reach the button above it in
    // the hierarchy.
    Tap("Icon");
    // The pressed look is smaller, which must not move the edge from under the pointer.
    TapAt(kMiddle + Vec2(99, 0));
    EXPECT_EQ(m_clicks, 2);

    Get<Button>("Ok").Interactable = false;
    Tap("Ok");
    Get<Button>("Ok").Interactable = true;
    // Built later, so it lies in front of the button and takes the tap.
    const auto cover = BuildCanvas(Blocker("Cover"));
    Tap("Ok");
    cover->SetActive(false);
    Input::PressPointer(kMiddle);
    Step();
    EXPECT_TRUE(Get<Button>("Ok").IsPressed());
    // The button goes away between press and release. The release must neither click nor reach for
    // the destroyed object.
    canvas->Destroy();
    Step();
    Input::ReleasePointer(kMiddle);
    Step();
    EXPECT_EQ(m_clicks, 2);
}

TEST_F(UiPointer, AToggleReportsEachChangeAndShowsItsState) {
    BuildCanvas(R"({"Name": "Switch", "Children": [{"Name": "On"}, {"Name": "Off"}],
        "Components": {"UiRect": {"Size": [100, 100]}, "Toggle": {"OnView": "On", "OffView": "Off"}}})");
    std::vector<bool> changes;
    Get<Toggle>("Switch").ValueChanged.Add([&](bool isOn) { changes.push_back(isOn); });
    EXPECT_FALSE(IsShown("On"));

    Tap("Switch");
    // The toggle is already on, so setting the same value must not be reported.
    Get<Toggle>("Switch").SetIsOn(true);
    EXPECT_TRUE(IsShown("On") && !IsShown("Off"));
    Tap("Switch");
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(UiPointer, ASliderFollowsThePointerWithinItsRange) {
    BuildCanvas(R"({"Name": "Bar", "Components": {"UiRect": {"Size": [200, 40]}, "Slider": {"Fill": "Fill"}},
        "Children": [{"Name": "Fill", "Components": {"UiRect": {"Anchor": "Stretch"}}}]})");
    Slider& slider = Get<Slider>("Bar");
    // Bar spans x from 170 to 370, so a tap at 220 gives 50 / 200 = 0.25 and a fill 50 wide.
    TapAt(kMiddle - Vec2(50, 0));
    EXPECT_EQ(Get<UiRect>("Fill").ScreenRect(), (Rect{170, 460, 50, 40}));
    // Ends far right of the bar and well below it: the value stops at 1 and the height makes no
    // difference.
    Drag("Bar", {530, 10});
    EXPECT_EQ(slider.Value(), 1);

    slider.Interactable = false;
    // The tap is at the middle and would give 0.5 if the slider still listened.
    Tap("Bar");
    EXPECT_EQ(slider.Value(), 1);
    // A plain clamp lets NaN through because every comparison with it is false. Setting from code
    // also works while the slider is not interactable.
    slider.SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(slider.Value(), 0);
}

TEST_F(UiPointer, ATextInputTakesKeysOnlyWhileItIsEdited) {
    BuildCanvas(R"({"Name": "Field",
        "Components": {"UiRect": {"Size": [200, 40]}, "Label": {}, "TextInput": {"Label": ".", "Text": "1"}}})");
    std::vector<std::string> log;
    Get<TextInput>("Field").ValueChanged.Add([&](const std::string& text) { log.push_back(text); });
    Get<TextInput>("Field").EditEnded.Add([&](const std::string& text) { log.push_back("end " + text); });

    Tap("Field");
    // Typing and Backspace arrive in one frame but are reported as separate changes, in order.
    // Backspace removes the whole character, which is three bytes in UTF-8.
    Input::TypeText("2关");
    Input::PressKey(Key::Backspace);
    Step();
    // Tapping the field that is being edited must not end the edit; only the tap elsewhere does.
    Tap("Field");
    TapAt(kCorner);
    Input::TypeText("lost");
    Step();
    // The log shows the old text going one character at a time, "1" and then "", before the new
    // text comes in and the edit ends.
    TypeInto("Field", "塔");
    EXPECT_THAT(log, ElementsAre("12关", "12", "end 12", "1", "", "塔", "end 塔"));
    EXPECT_EQ(TextOf("Field"), "塔");
}

TEST_F(UiPointer, DraggingAListScrollsItInsteadOfClickingAndItsClippedPartTakesNothing) {
    ScrollList& list = BuildList();
    CountClicksOf("Row#2");
    // The window shows two rows at a time, so the third is cut off until the list has moved by
    // 100.
    EXPECT_FALSE(IsReachable("Row#3"));

    Drag("Row#2", ScreenCenterOf("Row#2") + Vec2(0, 100));
    StepSeconds(1);
    EXPECT_NEAR(list.Offset(), 100, 1);
    EXPECT_TRUE(IsReachable("Row#3"));
    EXPECT_EQ(m_clicks, 0);

    // Four pixels are too few to count as a drag, so this is still a click.
    DragBetween(ScreenCenterOf("Row#2"), ScreenCenterOf("Row#2") + Vec2(0, 4));
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(UiPointer, AListGlidesWheelsAndStaysWithinItsContent) {
    ScrollList& list = BuildList();
    // Press, move and release come without a frame between them, which makes a fast flick. The
    // glide has to stop exactly at the end of the content, 500 - 200 = 300.
    Input::PressPointer(kMiddle);
    Input::MovePointer(kMiddle + Vec2(0, 80));
    Input::ReleasePointer(kMiddle + Vec2(0, 80));
    StepSeconds(2);
    EXPECT_EQ(list.Offset(), 300);

    Input::TurnWheel(1);
    Step();
    // One notch moves the list back by 120.
    EXPECT_EQ(list.Offset(), 180);

    // Each lookup finds the first row still active, so two different rows are hidden. The content
    // shrinks to 300 and the offset of 180 has to come down to 300 - 200 = 100.
    for (int i = 0; i < 2; ++i) RequireUi("Row").SetActive(false);
    Step(2);
    EXPECT_EQ(list.Offset(), 100);
}

}  // namespace
}  // namespace platform
