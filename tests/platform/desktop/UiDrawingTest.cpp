/*
 * Lays out UI from JSON, renders it on a 540 by 960 screen and checks the colours of chosen pixels
 * or the number of pixels of one colour. The fixture first puts a black image over the whole
 * screen, so other colours seen there come from the test's own elements. Coordinates run upwards
 * from the bottom left.
 */
#include <array>
#include <cstdint>

#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/render/assets/Material.h"
#include "platform/render/assets/Texture.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/RawImage.h"
#include "support/desktop/RenderTest.h"

namespace platform {
namespace {

using support::LooksLike;
using support::Screenshot;

const Vec2 kMiddle(270, 480);
const Rect kWholeScreen{0, 0, 540, 960};
constexpr Color kWhite;

class UiDrawing : public UiTest<support::RenderTest> {
protected:
    UiDrawing() {
        BuildCanvas(R"({"Components": {"UiRect": {"Anchor": "Stretch"}, "Image": {"Color": "#000000"}}})");
    }

    // A 200 by 200 object named "Box" in the middle of the screen.
    void BuildBox(std::string_view components, std::string_view children = {}) {
        // Doubled braces are literal ones to fmt. The components land inside an open JSON object,
        // so they are passed as bare key and value pairs.
        BuildCanvas(fmt::format(
            R"({{"Name": "Box", "Components": {{"UiRect": {{"Size": [200, 200]}}, {}}}, "Children": [{}]}})",
            components, children));
    }
    Color ColorAt(Vec2 fromMiddle) const { return Capture().At(kMiddle + fromMiddle); }
};

TEST_F(UiDrawing, AHigherCanvasCoversALaterOneAndAGroupFadesIt) {
    BuildCanvas(R"(
        {"Components": {"UiRect": {"Size": [50, 50]}, "Image": {"Color": "#ff0000"}, "CanvasGroup": {"Alpha": 0.5},
                        "Canvas": {"OverrideSorting": true, "SortingOrder": 1}}},
        {"Components": {"UiRect": {"Size": [200, 200]}, "Image": {"Color": "#00ff00"}}},
        {"Components": {"UiRect": {"Size": [100, 100]}, "Image": {"Color": "#0000ff"}}})");
    // Half-transparent red over blue: the red box is listed first but its sorting order puts it on
    // top. 40 pixels out is past its half width of 25 and still within blue's 50; 90 is in green
    // alone.
    EXPECT_THAT(ColorAt({0, 0}), LooksLike(0x800080));
    EXPECT_THAT(ColorAt({40, 0}), LooksLike(0x0000ff));
    EXPECT_THAT(ColorAt({90, 0}), LooksLike(0x00ff00));
}

TEST_F(UiDrawing, ARadialFillIsWipedClockwiseFromTheTop) {
    BuildBox(R"("Image": {})");
    for (const float amount : {0.0f, 0.125f, 0.5f, 0.625f, 1.0f}) {
        Get<Image>("Box").FillAmount = amount;
        EXPECT_NEAR(Capture().Count(kWholeScreen, kWhite), 200 * 200 * amount, 200) << amount;
    }
    Get<Image>("Box").FillAmount = 0.75f;
    // What is missing grows clockwise from the top, so a fill of three quarters leaves the upper
    // right empty and the upper left full.
    EXPECT_THAT(ColorAt({50, 50}), LooksLike(0x000000));
    EXPECT_THAT(ColorAt({-50, 50}), LooksLike(0xffffff));
}

TEST_F(UiDrawing, ASlicedSpriteKeepsItsBorderAndAMaterialGreysIt) {
    WriteResource("Frame.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" data-border="12">
        <rect width="40" height="40" fill="#0000ff"/><rect width="40" height="10" fill="#ff0000"/></svg>)");
    BuildBox(R"("Image": {"Sprite": "Frame"})");
    // The border keeps its size, so the red band stays 10 pixels high: 93 is 7 below the top edge
    // and 87 is 13 below. Plain stretching would make the band 50 high and both points red.
    EXPECT_THAT(ColorAt({0, 93}), LooksLike(0xff0000));
    EXPECT_THAT(ColorAt({0, 87}), LooksLike(0x0000ff));

    Get<Image>("Box").CustomMaterial = Material::FromShader("Sprites/Grey");
    const Color grey = ColorAt({0, 93});
    EXPECT_NEAR(grey.r, grey.b, 0.02);
}

TEST_F(UiDrawing, ARawImageShowsItsPartOfTheTexture) {
    // Takes the tenth from 0.8 to 0.9 of the width, inside the right, green texel; the whole
    // texture would show red at the left edge.
    BuildBox(R"("RawImage": {"UvRect": [0.8, 0, 0.1, 1]})");
    const auto texture = Get<RawImage>("Box").Picture = Texture::Create("Halves", 2, 1);
    texture->Write(0, 0, 2, 1, std::array<std::uint8_t, 8>{255, 0, 0, 255, 0, 255, 0, 255});
    EXPECT_THAT(ColorAt({-90, 0}), LooksLike(0x00ff00));
}

TEST_F(UiDrawing, AListClipsItsContent) {
    BuildBox(R"("ScrollList": {})", R"({"Components": {"UiRect": {"Size": [400, 400]}, "Image": {}}})");
    EXPECT_EQ(Capture().Count(kWholeScreen, kWhite), 200 * 200);
}

TEST_F(UiDrawing, AButtonLooksPressedAndDisabled) {
    BuildBox(R"("Image": {}, "Button": {})");
    Input::PressPointer(kMiddle);
    Step();
    // This point is 2 pixels inside the right edge, where the backdrop appears once the button
    // shrinks. The pointer is still down when the button is disabled.
    EXPECT_THAT(ColorAt({98, 0}), LooksLike(0x000000));
    Get<Button>("Box").Interactable = false;
    EXPECT_THAT(ColorAt({98, 0}), LooksLike(0xd9d9d9));
}

TEST_F(UiDrawing, ChineseCharactersHaveTheirOwnShapesAndSitInTheMiddle) {
    BuildBox(R"("Label": {"Text": "一", "FontSize": 160})");
    EXPECT_THAT(ColorAt({0, 0}), LooksLike(0xffffff));
    EXPECT_THAT(ColorAt({0, 55}), LooksLike(0x000000));

    // Upside down, the long stroke would be on top.
    Get<Label>("Box").SetText("上");
    const Screenshot shot = Capture();
    // Equal bands, from 40 to 80 pixels below and above the middle.
    EXPECT_GT(shot.Count({190, 400, 160, 40}, kWhite), 2 * shot.Count({190, 520, 160, 40}, kWhite));
}

TEST_F(UiDrawing, TextIsAlignedColouredOutlinedAndSharpAtAnyScale) {
    Build(R"({"Components": {"Canvas": {}, "CanvasScaler": {"ReferenceSize": [135, 240]}}, "Children": [
        {"Components": {"UiRect": {"Anchor": "Stretch"}, "Label": {"Text": "口<color=#00FF00>口</color>",
            "FontSize": 30, "Align": "TopRight", "Outline": 1, "OutlineColor": "#ff0000"}}}]})");
    const Screenshot shot = Capture();
    // The canvas is scaled by 540 / 135 = 4, so a character of size 30 is 120 pixels wide and the
    // two end at the right edge: 300 to 420 and 420 to 540.
    const Rect first{300, 800, 120, 160};
    const Rect second{420, 800, 120, 160};
    const Color red = Color::FromRgb(0xff0000);
    EXPECT_GT(shot.Count(first, kWhite), 3000);
    EXPECT_GT(shot.Count(second, Color::FromRgb(0x00ff00)), 3000);
    EXPECT_EQ(shot.Count(kWholeScreen, kWhite), shot.Count(first, kWhite));
    EXPECT_GT(shot.Count(first, red), 1500);

    // A small bitmap blown up four times would leave far more pixels between the three colours.
    const int pure =
        shot.Count(first, kWhite) + shot.Count(first, red) + shot.Count(first, Color::FromRgb(0));
    // Of 19200 pixels, fewer than 1500 may be blends at the edges.
    EXPECT_LT(120 * 160 - pure, 1500);
}

}  // namespace
}  // namespace platform
