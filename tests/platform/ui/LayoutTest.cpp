/*
 * Checks where rectangles end up, from anchors and offsets through reparenting and canvas scaling
 * to cameras and layout groups. Tests build a canvas from JSON and compare pixels on a screen that
 * starts at 540 by 960 with y pointing up. Anchors and offsets take effect at once, whereas tests
 * that resize the screen or use layout groups call Step before they look.
 */
#include "platform/render/Screen.h"
#include "platform/render/components/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Layout.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTest.h"

namespace platform {
namespace {

using support::ScreenCenterOf;

class UiLayout : public UiTest<> {};

TEST_F(UiLayout, AnchorsPivotAndMarginsPlaceARectangleAndItsClone) {
    // Fields is pasted into the UiRect of a single child. In the second case the corner (540, 960)
    // plus (-50, -40) puts the centre at (490, 920), so a 20 by 20 rectangle starts at (480, 910).
    // Margin runs left, bottom, right, top: the width is 540 - 10 - 30 = 500 and the height 960 -
    // 20 - 40 = 900. Between spread anchors Size is added to the span, so -40 gives a width of
    // 500.
    const struct {
        const char* Fields;
        Rect Expected;
    } cases[] = {
        {R"("Size": [100, 60])", {220, 450, 100, 60}},
        {R"("Anchor": "TopRight", "Position": [-50, -40], "Size": [20, 20])", {480, 910, 20, 20}},
        {R"("Anchor": "BottomLeft", "Pivot": [0, 0], "Position": [5, 6], "Size": [7, 8])", {5, 6, 7, 8}},
        {R"("Anchor": "Stretch", "Pivot": [0, 1], "Margin": [10, 20, 30, 40])", {10, 20, 500, 900}},
        {R"("Anchor": "StretchTop", "Pivot": [0.5, 1], "Size": [-40, 100])", {20, 860, 500, 100}},
        {R"("AnchorMin": [0.5, 0], "AnchorMax": [1, 0.25])", {270, 0, 270, 240}},
    };
    for (const auto& each : cases) {
        const auto canvas =
            BuildCanvas(fmt::format(R"({{"Components": {{"UiRect": {{{}}}}}}})", each.Fields));
        EXPECT_EQ(canvas->Child(0).GetComponent<UiRect>()->ScreenRect(), each.Expected) << each.Fields;
        // The clone goes under the same canvas, so it must land on the same pixels.
        EXPECT_EQ(canvas->Child(0).Clone(canvas)->GetComponent<UiRect>()->ScreenRect(), each.Expected)
            << each.Fields;
    }
}

TEST_F(UiLayout, AnOffsetMovesOneCornerAndTheChildrenFollowAtOnce) {
    BuildCanvas(R"({"Name": "Area", "Components": {"UiRect": {"Anchor": "Stretch"}},
                    "Children": [{"Name": "Bar", "Components": {"UiRect": {"Anchor": "Top"}}}]})");
    // The top edge drops to 910 and the left edge moves to 40. Bar hangs from the middle of the
    // top edge, at 40 + 500 / 2 = 290, and is read without a Step in between.
    Get<UiRect>("Area").SetOffsetMax({0, -50});
    Get<UiRect>("Area").SetOffsetMin({40, 0});

    EXPECT_EQ(Get<UiRect>("Area").ScreenRect(), (Rect{40, 0, 500, 910}));
    EXPECT_THAT(support::RequireUi("Bar").Position(), IsAt(290, 910));
}

TEST_F(UiLayout, MovingTheObjectMovesTheAnchoredPositionWhichThenFollowsAResize) {
    BuildCanvas(R"({"Name": "Pin", "Components": {"UiRect": {"Anchor": "TopRight"}}})");
    // Local positions count from the middle of the canvas, where the top right corner is (270,
    // 480). That makes the anchored position 200 - 270 = -70 and 400 - 480 = -80, with z carried
    // over.
    support::RequireUi("Pin").SetLocalPosition({200, 400, -7});
    EXPECT_EQ(Get<UiRect>("Pin").AnchoredPosition3D(), Vec3(-70, -80, -7));

    Screen::SetSize(1000, 1000);
    Step();
    // The distance to the corner is what survives the resize: 1000 - 70 and 1000 - 80.
    EXPECT_THAT(support::RequireUi("Pin").Position(), IsAt(930, 920));
}

TEST_F(UiLayout, ANewParentKeepsEitherThePlaceOnScreenOrTheAnchoredPosition) {
    // Box is centred on x = 370 and 40 wide, so its left edge is at 350. A keeps its place on
    // screen at x = 10, while B keeps its offset of 10 from the left anchor, now the edge of Box,
    // and moves to 360.
    const auto canvas = BuildCanvas(R"(
        {"Name": "Box", "Components": {"UiRect": {"Position": [100, 0], "Size": [40, 40]}}},
        {"Name": "A", "Components": {"UiRect": {"Anchor": "Left", "Position": [10, 0]}}},
        {"Name": "B", "Components": {"UiRect": {"Anchor": "Left", "Position": [10, 0]}}})");
    support::RequireUi("A").SetParent(support::FindUi("Box"), Keep::WorldPose);
    support::RequireUi("B").SetParent(support::FindUi("Box"), Keep::LocalPose);

    EXPECT_THAT(ScreenCenterOf("A"), IsAt(10, 480));
    EXPECT_THAT(ScreenCenterOf("B"), IsAt(360, 480));
}

TEST_F(UiLayout, TheScalerMatchesWidthOrHeightOrKeepsTheReferenceInView) {
    // The sizes follow from a reference of 1080 by 1920. Match 0 scales by width, 540 / 1080 =
    // 0.5, and Match 1 by height. Halfway between scales of 0.5 and 2 the result is 1, a geometric
    // mean; an ordinary average would give 1.25. With KeepsInView the smaller scale wins whatever
    // Match says: for 960 by 960 that is 0.5 by height, not 0.89 by width.
    const struct {
        Vec2Int Screen;
        float Match;
        bool KeepsInView;
        Vec2 CanvasSize;
    } cases[] = {{{540, 1260}, 0, false, {1080, 2520}},
                 {{960, 960}, 1, false, {1920, 1920}},
                 {{540, 3840}, 0.5f, false, {540, 3840}},
                 {{960, 960}, 0, true, {1920, 1920}},
                 {{540, 1260}, 1, true, {1080, 2520}}};
    const auto canvas = Build(R"({"Components": {"Canvas": {}, "CanvasScaler": {}}})");
    for (const auto& each : cases) {
        Screen::SetSize(each.Screen.x, each.Screen.y);
        canvas->GetComponent<CanvasScaler>()->Match = each.Match;
        canvas->GetComponent<CanvasScaler>()->KeepsReferenceInView = each.KeepsInView;
        Step();
        EXPECT_THAT(UiRect::Of(*canvas).Size(), IsAt(each.CanvasSize.x, each.CanvasSize.y));
    }
}

TEST_F(UiLayout, ACanvasAndItsCameraAgreeOnWhereThingsAre) {
    const char* const mark =
        R"({"Name": "Mark", "Components": {"UiRect": {"Anchor": "TopLeft", "Position": [100, -200]}}})";
    const char* const canvas = R"("Components": {"Canvas": {"Camera": "Eye"}, "CanvasScaler": {}})";
    // The first scene puts the canvas under a scaled parent, with a moved and turned perspective
    // camera beside it. In the second the orthographic camera is a child of the very canvas that
    // it shows.
    const std::string scenes[] = {fmt::format(R"({{"Scale": 3, "Children": [{{{}, "Children": [{}]}},
            {{"Name": "Eye", "Position": [1, 2, 3], "Rotation": [50, 20, 0], "Components": {{"Camera": {{}}}}}}]}})",
                                              canvas, mark),
                                  fmt::format(R"({{{}, "Children": [{},
            {{"Name": "Eye", "Components": {{"Camera": {{"Orthographic": true}}}}}}]}})",
                                              canvas, mark)};
    for (const std::string& scene : scenes) {
        const auto root = Build(scene);
        const Vec3 atOnce = support::RequireUi("Mark").Position();
        Step(3);
        // A canvas that placed itself afresh from its own camera could drift a little every frame,
        // so the mark must not move over several steps.
        EXPECT_LT(glm::distance(support::RequireUi("Mark").Position(), atOnce), 0.001f);
        // The scaler halves everything on this screen, so (100, -200) from the top left is pixel
        // (50, 860). Going back, 10 pixels become 20 units.
        EXPECT_THAT(Get<Camera>("Eye").WorldToScreenPoint(atOnce), IsAt(50, 860));
        EXPECT_THAT(Get<UiRect>("Mark").ScreenToLocal({60, 850}), IsAt(20, -20));
        // Both scenes use the names Mark and Eye, so the finished one is hidden before the next is
        // built.
        root->SetActive(false);
    }
}

TEST_F(UiLayout, RowsColumnsAndGridsLineUpTheActiveChildren) {
    // Places are centres measured from the middle of the screen. The row is 3 * 40 + 2 * 10 = 140
    // wide, so A is centred at -70 + 20 = -50. The column starts at the top left, at -100 + 20 and
    // 100 - 10, and goes down by 20 + 10. In the grid C is alone in the last row and is centred
    // there.
    const struct {
        const char* Layout;
        Vec2 A, B, C;
    } cases[] = {
        {R"("RowLayout": {"Spacing": 10})", {-50, 0}, {0, 0}, {50, 0}},
        {R"("ColumnLayout": {"Spacing": 10, "Align": "TopLeft"})", {-80, 90}, {-80, 60}, {-80, 30}},
        {R"("GridLayout": {"Columns": 2, "Align": "Bottom"})", {-20, -70}, {20, -70}, {0, -90}},
    };
    for (const auto& each : cases) {
        const auto canvas =
            BuildCanvas(fmt::format(R"({{"Components": {{"UiRect": {{"Size": [200, 200]}}, {}}}, "Children": [
            {{"Name": "A", "Components": {{"UiRect": {{"Size": [40, 20]}}}}}},
            {{"Name": "Off", "Active": false, "Components": {{"UiRect": {{"Size": [40, 20]}}}}}},
            {{"Name": "B", "Components": {{"UiRect": {{"Size": [40, 20], "Pivot": [0, 1]}}}}}},
            {{"Name": "C", "Components": {{"UiRect": {{"Size": [40, 20], "Anchor": "Top"}}}}}}]}})",
                                    each.Layout));
        Step();
        for (const auto& [name, place] : {std::pair("A", each.A), {"B", each.B}, {"C", each.C}}) {
            // Compares centres because the position of B is its top left corner.
            EXPECT_THAT(ScreenCenterOf(name) - Screen::Size() / 2.0f, IsAt(place.x, place.y))
                << each.Layout << name;
        }
        canvas->SetActive(false);
    }
}

}  // namespace
}  // namespace platform
