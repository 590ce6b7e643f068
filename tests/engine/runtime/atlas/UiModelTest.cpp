/*
 * Shows 3D models inside UI images and checks the result by counting coloured pixels in a
 * screenshot. For each image the fixture writes a small resource with one coloured box as its
 * model and creates it on the normal layer of the main canvas. The images share one texture, of
 * which each shows a region through its UvRect, so a new image can make the others move or the
 * texture grow. The tests step the engine before each capture.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/runtime/atlas/FCSkinCanvasRender.h"
#include "engine/runtime/windows/FCMainCanvas.h"
#include "platform/render/assets/Texture.h"
#include "support/desktop/OffscreenDisplay.h"
#include "support/engine/EngineTest.h"

namespace {

using namespace Kesmer;
using namespace platform;
using testing::ElementsAre;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class UiModels : public support::EngineTest {
protected:
    // The canvas has to exist before ShowModelIn asks it for the layer that the images hang on.
    UiModels() { ZefraManager::Create("CommonControl/MainCanvas"); }

    // An image with a model of one colour, 200 UI units wide, that stands 100 above the image's centre.
    Ref<FCSkinCanvasRender> ShowModel(const std::string& name, Vec2 position, Vec2 size, const char* color) {
        return ShowModelIn(
            name,
            fmt::format(R"("Position": [{}, {}], "Size": [{}, {}])", position.x, position.y, size.x, size.y),
            color);
    }

    // The same in an image of these "UiRect" fields.
    Ref<FCSkinCanvasRender> ShowModelIn(const std::string& name, const std::string& rect, const char* color) {
        // The box stands on its "At" point. At scale 200 the -0.5 becomes -100, which cancels the
        // model's 100 upwards, so the box reaches from the image's centre to 200 units above it.
        // Doubled braces are literal ones for fmt.
        WriteResource(name + ".object.json", fmt::format(R"({{
            "Components": {{"UiRect": {{{}}}, "RawImage": {{}},
                            "FCSkinCanvasRender": {{"Mode": "Model", "Raw": "."}}}},
            "Children": [{{"Name": "Model", "Position": [0, 100, 0], "Scale": 200, "Children": [
                {{"Name": "Body", "Components": {{"MeshRenderer": {{"Mesh": {{"Pieces": [
                    {{"At": [0, -0.5, 0], "Color": "{}"}}]}}}}}}}}]}}]}})",
                                                         rect, color));
        const Ref<UiRect> plane = FCMainCanvas::instance()->GetLayer(LayerType::LT_Normal);
        return ZefraManager::Create(name, plane->Object())->GetComponent<FCSkinCanvasRender>();
    }

    // The model is 100 pixels square and fills the space just above the image's centre, and nothing else.
    static void ExpectModel(const support::Screenshot& shot, const FCSkinCanvasRender& render, Color color) {
        // The wide tolerance allows for faces darkened by shading, and still keeps red and blue
        // apart.
        constexpr float kShading = 0.49f;
        const Vec2 centre = render.GetComponent<UiRect>()->ScreenRect().Center();
        // Checks an inner square of 90 pixels, 5 in from each side, where no edge pixel can
        // disturb the exact count.
        EXPECT_EQ(shot.Count({centre.x - 45, centre.y + 5, 90, 90}, color, kShading), 90 * 90);
        // Counting over the whole screen would reveal a second copy of the model or parts of it
        // elsewhere; the 600 leaves room for the edges.
        EXPECT_NEAR(shot.Count({0, 0, 540, 960}, color, kShading), 100 * 100, 600);
    }

    static bool IsSkinCameraOn() {
        return FCMainCanvas::instance()->Object().Find("SkinCamera")->ActiveSelf();
    }

    support::OffscreenDisplay Display;
};

TEST_F(UiModels, EachImageShowsItsOwnModelAlsoAfterTheTextureHasGrown) {
    const auto first = ShowModel("First", {0, 500}, {1000, 1000}, "#ff0000");
    Step();
    ExpectModel(Display.Capture(), *first, kRed);
    EXPECT_EQ(first->Raw->Picture->Size(), Vec2(512, 512));

    const auto second = ShowModel("Second", {100, -500}, {1200, 1200}, "#0000ff");
    // A full texture is first repacked at its present size and enlarged only when that was not
    // enough, hence two messages in this order.
    EXPECT_THAT(TakeErrors(),
                ElementsAre("SkinCanvasControl 贴图已满,自动Sort", "SkinCanvasControl 贴图已满,强制扩容"));
    Step();
    const support::Screenshot shot = Display.Capture();
    shot.Save("ui-models");
    ExpectModel(shot, *first, kRed);
    ExpectModel(shot, *second, kBlue);
    // The first image has to point at the enlarged texture too, not at the one it was set up with.
    EXPECT_EQ(first->Raw->Picture->Size(), Vec2(1024, 512));
}

TEST_F(UiModels, AModelThatNeverFitsIsReportedAndTheOthersStillFollowLaterRepacks) {
    const auto large = ShowModel("Large", {0, 0}, {1000, 1000}, "#0000ff");
    const auto small = ShowModel("Small", {0, 0}, {500, 500}, "#ff0000");
    // An image 2000 units tall finds no room even after enlarging. Only the last message is
    // compared, because those about repacking and enlarging may come before it.
    const auto showTooTall = [&](const std::string& name) {
        ShowModel(name, {0, 0}, {100, 2000}, "#0000ff")->Mode->SetActive(false);
        EXPECT_EQ(TakeErrors().back(), "Mode:Model,Raw:" + name + ":导致扩容失败");
    };
    showTooTall("Tall");
    EXPECT_EQ(small->Raw->Picture->Width(), 4096);
    // The larger image is still there and takes the origin in a repack, so the small one lies
    // elsewhere.
    EXPECT_NE(small->Raw->UvRect.Min(), Vec2(0));

    // Switching the large image off gives its room back. By the time the next attempt has failed,
    // the small one has moved to the origin and its image has followed.
    large->Object().SetActive(false);
    showTooTall("Taller");
    EXPECT_EQ(small->Raw->UvRect.Min(), Vec2(0));
    Step();
    ExpectModel(Display.Capture(), *small, kRed);
}

TEST_F(UiModels, AnImageTurnedInsideOutIsReportedAndTakesNoRoom) {
    ShowModel("Flipped", {0, 0}, {-300, 500}, "#0000ff")->Mode->SetActive(false);
    EXPECT_THAT(TakeErrors(), ElementsAre("SkinCanvasControl 图片尺寸为负,无法显示"));
    const auto shown = ShowModel("Shown", {0, 0}, {1000, 1000}, "#ff0000");
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre());
    // The same size as for a single image of 1000 by 1000, and no message about a full texture, so
    // the flipped one has left nothing behind.
    EXPECT_EQ(shown->Raw->Picture->Size(), Vec2(512, 512));
    ExpectModel(Display.Capture(), *shown, kRed);
}

TEST_F(UiModels, AnImageStretchedOverItsPlaneTakesRoomForItsOwnSize) {
    // 1000 units square, where its size delta is (-80, -920).
    const auto stretched =
        ShowModelIn("Stretched", R"("Anchor": "Stretch", "Margin": [40, 460, 40, 460])", "#ff0000");
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre());
    ExpectModel(Display.Capture(), *stretched, kRed);
}

TEST_F(UiModels, AModelGoesBackWhenItIsReplacedOrTheImageIsSwitchedOff) {
    const auto render = ShowModel("Only", {0, 0}, {500, 500}, "#ff0000");
    Step();
    const Ref<SceneObject> earlier = render->Mode;
    const Ref<SceneObject> later = SceneObject::Create("Other", render->Object());
    render->SetInfo(later, render->Raw);
    // Showing a model moves it, so the place it had in its resource must be restored once another
    // takes over.
    EXPECT_EQ(earlier->LocalPosition(), Vec3(0, 100, 0));
    EXPECT_EQ(later->Layer(), Layers::kEffect);
    EXPECT_TRUE(IsSkinCameraOn());

    const Vec3 place = later->Position();
    // With this flag set the model stays where it is although its image moves by 300.
    render->mIsStatic = true;
    render->Object().SetLocalPosition({300, 0, 0});
    Step();
    EXPECT_LT(glm::distance(later->Position(), place), 1e-3f);

    render->Object().SetActive(false);
    // The second model was created at the origin of its parent and returns there. No image is left
    // to show, so the camera goes off as well.
    EXPECT_EQ(later->LocalPosition(), Vec3(0));
    EXPECT_FALSE(IsSkinCameraOn());
}

// A copy of a render that was set up carries the place it saved for its model, and a new model keeps its own.
TEST_F(UiModels, AModelGivenToACopyGoesBackToItsOwnPlace) {
    const auto original = ShowModel("Original", {0, 0}, {500, 500}, "#ff0000");
    Step();
    const auto copy =
        original->Object().Clone(original->Object().Parent())->GetComponent<FCSkinCanvasRender>();
    const Ref<SceneObject> other = SceneObject::Create("Other", copy->Object());
    // Differs from the (0, 100, 0) saved for the first model, so that restoring the wrong place
    // would be noticed.
    other->SetLocalPosition({7, 0, 0});
    copy->SetInfo(other, copy->Raw);
    Step();
    EXPECT_NE(other->LocalPosition(), Vec3(7, 0, 0)) << "shown in its image";
    copy->Object().SetActive(false);
    EXPECT_EQ(other->LocalPosition(), Vec3(7, 0, 0));
}

}  // namespace
