/*
 * Draws small scenes with the OpenGL ES back end and checks single pixels of the picture read
 * back. The fixture writes objects as resource files, loads them as templates and places them
 * before an orthographic camera, so a test goes through loading, scene and rendering alike. Later
 * tests compare pictures that reuse kept layers with the same draw list drawn whole, or count
 * drawings of depth to see when something is kept.
 */
#include <array>
#include <string>

#include <GLES3/gl3.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include "platform/render/Batch2D.h"
#include "platform/render/Rendering.h"
#include "platform/render/Screen.h"
#include "platform/render/assets/Mesh.h"
#include "platform/render/assets/Sprite.h"
#include "platform/render/components/Camera.h"
#include "platform/render/components/MeshRenderer.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/scene/resources/Resources.h"
#include "platform/scene/resources/Template.h"
#include "support/desktop/PlainTwin.h"
#include "support/desktop/RenderTest.h"

// Drawings of depth alone, counted as the back end makes them. Only keeping what stands still, whose
// depth is drawn after its picture, makes one.
int g_depthDrawings = 0;

// Defined in the program, this name is found before the one in the GL library, so the back end's
// calls land here. The real function is looked up once, as the next definition after this one, and
// must still be called, or the mask would never change.
extern "C" void glColorMask(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha) {
    static const auto mask = reinterpret_cast<decltype(&glColorMask)>(dlsym(RTLD_NEXT, "glColorMask"));
    if (!red && !green && !blue && !alpha) ++g_depthDrawings;
    mask(red, green, blue, alpha);
}

namespace platform {
namespace {

using support::LooksLike;

// The camera looks along z at a black square of 100 pixels, which shows x and y from 0 to 100.
class GlBackendTest : public support::RenderTest {
protected:
    GlBackendTest() {
        Screen::SetSize(100, 100);
        // Red over blue on the left, nothing on the right.
        WriteResource("Flag.svg", R"(<svg width="20" height="20" data-pixels-per-unit="1">
            <rect width="10" height="10" fill="#ff0000"/><rect y="10" width="10" height="10" fill="#0000ff"/></svg>)");
    }

    static Ref<Camera> AddCamera() {
        const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        camera->Object().SetPosition({50, 50, -200});
        camera->Orthographic = true;
        // This is half the height of the view, so 100 units fill 100 pixels and one unit is one
        // pixel. Seen from z -200, a smaller z is nearer.
        camera->OrthographicSize = 50;
        return camera;
    }

    // The fields are pasted between braces as they are, so they must be JSON members without
    // braces of their own. The counter gives each file its own name, so that no object overwrites
    // an earlier one.
    template <class T>
    Ref<T> Spawn(Vec3 position, const std::string& fields) {
        const std::string name = fmt::format("Object{}", ++m_spawned);
        WriteResource(name + ".object.json",
                      fmt::format(R"({{"Components": {{"{}": {{{}}}}}}})", TypeOf<T>().Name, fields));
        const Ref<SceneObject> object = Resources::Require<Template>(name)->Instantiate();
        object->SetPosition(position);
        return object->GetComponent<T>();
    }

    // 40 wide and high, standing on the position.
    Ref<MeshRenderer> Box(Vec3 position, const std::string& look) {
        // A box at {60, 30} covers x from 40 to 80 and y from 30 to 70. The look ends up inside
        // the piece, so it cannot set fields of the renderer, such as Static; use Spawn for those.
        return Spawn<MeshRenderer>(position, R"("Mesh": {"Pieces": [{"Size": [40, 40, 2], )" + look + "}]}");
    }

    static void Fill(Batch2D& batch, const Texture* texture, Color color = {},
                     const Material* material = nullptr) {
        // The quad covers the whole picture and shows the texture once. Without a texture, the
        // colour alone is drawn.
        batch.AddQuads(std::array<Vertex2D, 4>{{{{0, 0}, {0, 0}, color},
                                                {{0, 100}, {0, 1}, color},
                                                {{100, 100}, {1, 1}, color},
                                                {{100, 0}, {1, 0}, color}}},
                       texture, material);
    }

    Ref<Camera> m_camera = AddCamera();
    int m_spawned = 0;
};

TEST_F(GlBackendTest, NearerMeshesHideFartherMeshesAndSpritesButShowThroughGlass) {
    Box({60, 30, -30}, R"("Color": "#00000080", "Glow": true)");
    Box({30, 10, 0}, R"("Color": "#00ff00", "Glow": true)");
    Box({40, 20, 10}, R"("Color": "#ffff00", "Glow": true)");
    const Ref<SpriteRenderer> behind = Spawn<SpriteRenderer>({15, 20, 20}, R"("Sprite": "Flag")");

    // Green spans 10 to 50 both ways and yellow behind it 20 to 60, so yellow appears at y 55. The
    // black glass has alpha 0x80 and halves the yellow to 0x808000. The flag spans x 5 to 25 and
    // shows only left of the green box, until OnTop lifts it.
    const support::Screenshot shot = Capture();
    EXPECT_THAT(shot.At({30, 30}), LooksLike(0x00ff00));
    EXPECT_THAT(shot.At({30, 55}), LooksLike(0xffff00));
    EXPECT_THAT(shot.At({55, 55}), LooksLike(0x808000));
    EXPECT_THAT(shot.At({7, 25}), LooksLike(0xff0000));
    EXPECT_THAT(shot.At({12, 25}), LooksLike(0x00ff00));
    behind->OnTop = true;
    EXPECT_THAT(Capture().At({12, 25}), LooksLike(0xff0000));
}

TEST_F(GlBackendTest, CampTintsChangeOnlyCampPiecesAndTheOtherPropertiesChangeAll) {
    const Ref<MeshRenderer> camp = Box({25, 30, 0}, R"("Color": "#800000", "Glow": true, "Camp": true)");
    const Ref<MeshRenderer> plain = Box({75, 30, 0}, R"("Color": "#800000", "Glow": true)");
    // The first four rows must leave the plain box at 0x800000, while the last changes both alike.
    // A saturation of 0 leaves grey, and a luminance of 0.5 brightens 0x80 by half, to 0xc0.
    const struct {
        const char* Property;
        float Value;
        std::uint32_t Camp, Plain;
    } cases[] = {
        {"_Hue", 0.25f, 0x006110, 0x800000},           {"_Hue", -0.35f, 0x004080, 0x800000},
        {"_Saturation", 0, 0x808080, 0x800000},        {"_Luminance", 0.5f, 0xc00000, 0x800000},
        {"_MaskInstensity", 0.5f, 0x919db3, 0x919db3},
    };
    for (const auto& each : cases) {
        const auto material = std::make_shared<Material>();
        material->SetFloat(each.Property, each.Value);
        camp->SetMaterial(material);
        plain->SetMaterial(material);
        const support::Screenshot shot = Capture();
        EXPECT_THAT(shot.At({25, 50}), LooksLike(each.Camp)) << each.Property;
        EXPECT_THAT(shot.At({75, 50}), LooksLike(each.Plain)) << each.Property;
    }
    plain->SetMaterial(nullptr);
    plain->OwnMaterial().SetColor("_MainCol", {0.5f, 1, 1, 1});
    EXPECT_THAT(Capture().At({75, 50}), LooksLike(0x400000));
    // With a share of 0.5 the red lies halfway between the untinted 0x80 and the fully tinted
    // 0x40.
    plain->OwnMaterial().MainColorShare = 0.5f;
    EXPECT_THAT(Capture().At({75, 50}), LooksLike(0x600000));
}

TEST_F(GlBackendTest, MeshesAreLitFromAboveAndHaveSmoothEdges) {
    Spawn<MeshRenderer>({50, 10, 0},
                        R"("Mesh": {"Pieces": [{"Shape": "Sphere", "Size": [80, 80, 80], "Sides": 32}]})");
    const support::Screenshot shot = Capture();
    EXPECT_GT(shot.At({50, 80}).r, shot.At({50, 20}).r + 0.2f);
    // Only a partly covered pixel can be this dark without being black.
    EXPECT_GT(shot.Count({0, 0, 100, 100}, {0.25f, 0.25f, 0.25f}, 0.15f), 20);
}

TEST_F(GlBackendTest, AMeshShowsItsNewVerticesAndRepeatsItsTexture) {
    const Ref<MeshRenderer> floor = Spawn<MeshRenderer>(
        {50, 50, 0}, R"("Mesh": {"TextureSize": 80, "Pieces": [{"Size": [80, 0, 80], "Glow": true}]},
                        "Materials": [{"MainTexture": "Flag", "TextureTiling": [2, 1]}])");
    // The floor lies flat and is turned to face the camera, covering 10 to 90 both ways. Two tiles
    // across are 40 wide each: x 10 to 30 shows the flag's coloured half, 30 to 50 its empty half,
    // and at 50 the flag starts again.
    floor->Object().SetEulerAngles({-90, 0, 0});
    const support::Screenshot shot = Capture();
    EXPECT_THAT(shot.At({20, 70}), LooksLike(0xff0000));
    EXPECT_THAT(shot.At({40, 70}), LooksLike(0x000000));
    EXPECT_THAT(shot.At({60, 30}), LooksLike(0x0000ff));

    std::vector<MeshVertex> vertices = floor->SharedMesh->Vertices();
    // The first coloured half now covers x 30 to 50, so the pixel at 40 turns from black to red.
    for (MeshVertex& vertex : vertices) vertex.Position.x += 20;
    floor->SharedMesh->SetVertices(vertices);
    EXPECT_THAT(Capture().At({40, 70}), LooksLike(0xff0000));
}

TEST_F(GlBackendTest, ASpriteStaysSharpWhenEnlargedTakesItsTintAndRepeatsWhenTiled) {
    const Ref<SpriteRenderer> flag =
        Spawn<SpriteRenderer>({50, 50, 0}, R"("Sprite": "Flag", "Size": [80, 80])");
    const support::Screenshot stretched = Capture();
    // The flag is enlarged four times and its three areas meet at the centre. Smooth enlargement
    // would mix the colours of these neighbouring pixels.
    EXPECT_THAT(stretched.At({49, 50}), LooksLike(0xff0000));
    EXPECT_THAT(stretched.At({49, 49}), LooksLike(0x0000ff));
    EXPECT_THAT(stretched.At({50, 50}), LooksLike(0x000000));
    // The tint halves the red and its alpha halves it again over black, which leaves a quarter,
    // 0x40.
    flag->Tint = {0.5f, 1, 1, 0.5f};
    EXPECT_THAT(Capture().At({49, 50}), LooksLike(0x400000));
    flag->Tint = {1, 1, 1, 1};

    flag->Tiled = true;
    // Tiles keep the flag's own size of 20, so the last column is red from x 70 to 80. At 10 units
    // a second it has moved by 5 after half a second, and is red from 75 to 85.
    flag->Scroll = {10, 0};
    EXPECT_THAT(Capture().At({75, 85}), LooksLike(0xff0000));
    StepSeconds(0.5);
    EXPECT_THAT(Capture().At({72, 85}), LooksLike(0x000000));
    EXPECT_THAT(Capture().At({82, 85}), LooksLike(0xff0000));
}

TEST_F(GlBackendTest, ASavedFrameLoadsAsASpriteAndADamagedOneIsReportedOnce) {
    const Ref<SpriteRenderer> flag =
        Spawn<SpriteRenderer>({50, 50, 0}, R"("Sprite": "Flag", "Size": [100, 100])");
    const std::filesystem::path path = Capture().Save("flag");
    const std::string png = *FolderSource(path.parent_path())("flag.png");
    flag->Picture = std::make_shared<Sprite>(png);
    EXPECT_EQ(flag->Picture->Size(), Vec2(100, 100));
    EXPECT_THAT(Capture().At({25, 75}), LooksLike(0xff0000));

    // Forty bytes hold the PNG's signature and header but not its pixels. Two pictures are drawn
    // with it, yet only one error may be logged.
    flag->Picture = std::make_shared<Sprite>(png.substr(0, 40));
    Capture();
    EXPECT_THAT(Capture().At({25, 75}), LooksLike(0x000000));
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(GlBackendTest, CanvasesAreClippedGreyedAndDrawnInCameraOrder) {
    const Ref<Camera> over = AddCamera();
    over->ClearsBackground = false;
    m_camera->Depth = -1;
    // If cameras were drawn in the order they were enabled, this would move the camera to the end.
    // Its lower depth must still put it first.
    m_camera->SetEnabled(false);
    m_camera->SetEnabled(true);
    const auto glyphs = Texture::Create("glyphs", 1, 1, TextureFormat::Coverage);
    const auto grey = Material::FromShader("Sprites/Grey");
    // The callback runs for each camera and also with no camera, for the canvas that lies over
    // everything the cameras drew.
    Rendering::DrawCanvases().Add([&](const Camera* camera, Batch2D& batch) {
        if (camera == m_camera.Get()) return Fill(batch, nullptr, {1, 0, 0, 1});
        batch.SetClip(camera != nullptr ? Rect{0, 0, 50, 50} : Rect{0, 0, 20, 20});
        camera != nullptr ? Fill(batch, nullptr, {0, 1, 0, 1}, grey.get())
                          : Fill(batch, glyphs.get(), {0, 0, 1, 1});
    });

    const support::Screenshot shot = Capture();
    EXPECT_THAT(shot.At({50, 49}), LooksLike(0xff0000));
    // Green turned to grey has about 0.59 of full brightness, which is 0x96. The glyph texture has
    // no coverage yet, so its blue does not show.
    EXPECT_THAT(shot.At({49, 49}), LooksLike(0x969696));
    EXPECT_THAT(shot.At({10, 10}), LooksLike(0x969696));
    // Half coverage mixes blue evenly with the grey: red and green fall from 0x96 to 0x4b, and
    // blue rises to 0xcb.
    glyphs->Write(0, 0, 1, 1, std::array<std::uint8_t, 1>{128});
    EXPECT_THAT(Capture().At({10, 10}), LooksLike(0x4b4bcb));
}

TEST_F(GlBackendTest, ACameraFillsItsTextureWithItsOwnLayerBeforeTheScreenShowsIt) {
    const Ref<Camera> studio = AddCamera();
    // Even at this depth, a camera with a target must be drawn before the one whose canvas shows
    // it, or the canvas would lack the new content.
    studio->Depth = 5;
    // The clear background lets the blue through wherever the texture holds nothing. The red box
    // is on another layer and must appear nowhere.
    studio->Background = {0, 0, 0, 0};
    studio->CullingMask = Layers::MaskOf(Layers::kEffect);
    studio->TargetTexture = Texture::Create("studio", 64, 64, TextureFormat::RenderTarget);
    m_camera->CullingMask = 0;
    m_camera->Background = {0, 0, 1, 1};
    Box({25, 55, 0}, R"("Color": "#00ff00", "Glow": true)")->Object().SetLayer(Layers::kEffect);
    Box({75, 55, 0}, R"("Color": "#ff0000", "Glow": true)");
    Rendering::DrawCanvases().Add([&](const Camera* camera, Batch2D& batch) {
        if (camera == m_camera.Get()) Fill(batch, studio->TargetTexture.get());
    });

    const support::Screenshot shot = Capture();
    EXPECT_THAT(shot.At({25, 75}), LooksLike(0x00ff00));
    EXPECT_THAT(shot.At({75, 75}), LooksLike(0x0000ff));
    EXPECT_THAT(shot.At({25, 25}), LooksLike(0x0000ff));
}

// Each case keeps one thing still for long enough to be kept and moves another, over static ground, and
// every picture drawn no more than changed is compared with the same list drawn whole by a back end of its
// own.
class KeptAndMoving : public GlBackendTest, public testing::WithParamInterface<int> {};

TEST_P(KeptAndMoving, ComeOutInTheOrderOfAPictureDrawnWhole) {
    support::PlainTwin whole;
    // Drawn whole where anything moves, the picture is the same to the last pixel but for rounding.
    const auto differs = [&] {
        // This draws with the kept layers and hands out the list it drew, from which the twin
        // makes the same picture afresh.
        const DrawList& list = Rendering::DrawFrame();
        return support::Screenshot(Backend().ReadPixels()).Compare(whole.Draw(list), 48).PixelsOver;
    };
    // Made outside its case, because the canvas callback refers to it for as long as the test
    // draws.
    const auto studio = Texture::Create("studio", 100, 100, TextureFormat::RenderTarget);
    const struct {
        const char* Name;
        std::function<std::function<void(int)>()> Make;  // sets the scene up and says how it changes
    } cases[] = {
        {"a static sprite before a moving box",
         [&]() -> std::function<void(int)> {
             const Ref<MeshRenderer> box = Box({50, 30, 0}, R"("Color": "#ff0000", "Glow": true)");
             Spawn<SpriteRenderer>({50, 50, -20}, R"("Sprite": "Flag", "Size": [40, 40], "Static": true)");
             // The box takes another place in each picture and leaps back after 20, so it never
             // stands still for two in a row.
             return [box](int frame) { box->Object().SetPosition({40 + frame % 20, 30, 0}); };
         }},
        {"still glass before a moving box",
         [&]() -> std::function<void(int)> {
             const Ref<MeshRenderer> box = Box({50, 30, 0}, R"("Color": "#ff0000", "Glow": true)");
             Box({50, 30, -20}, R"("Color": "#0000ff80", "Glow": true)");
             return [box](int frame) { box->Object().SetPosition({40 + frame % 20, 30, 0}); };
         }},
        {"moving glass drawn before still glass",
         [&]() -> std::function<void(int)> {
             // The result of blending depends on the order. The moving glass is the farther one,
             // at z -20, so the still glass must be blended over it although it is the one that
             // can be kept.
             const Ref<MeshRenderer> first = Box({40, 30, -20}, R"("Color": "#ff000080", "Glow": true)");
             Box({60, 40, -30}, R"("Color": "#0000ff80", "Glow": true)");
             return [first](int frame) { first->Object().SetPosition({40 + frame % 20, 30, -20}); };
         }},
        {"static glass under a still box beside a moving one",
         [&]() -> std::function<void(int)> {
             Spawn<MeshRenderer>({50, 0, 20}, R"("Static": true, "Mesh": {"Pieces": [{"Size": [100, 100, 2],
                                                 "Color": "#00ff0080", "Glow": true}]})");
             Box({30, 30, 0}, R"("Color": "#ff0000", "Glow": true)");
             const Ref<MeshRenderer> box = Box({70, 30, -5}, R"("Color": "#0000ff", "Glow": true)");
             return [box](int frame) { box->Object().SetPosition({60 + frame % 10, 30, -5}); };
         }},
        {"a kept box that jumps and is kept again, beside one that stays and one that never does",
         [&]() -> std::function<void(int)> {
             Box({25, 30, 0}, R"("Color": "#00ff00", "Glow": true)");
             const Ref<MeshRenderer> box = Box({70, 30, 0}, R"("Color": "#ff0000", "Glow": true)");
             const Ref<MeshRenderer> restless = Box({20, 80, 0}, R"("Color": "#0000ff", "Glow": true)");
             return [box, restless](int frame) {
                 restless->Object().SetPosition({20 + frame % 10, 80, 0});
                 // The box then stands still for the 49 pictures that remain. The ground must come
                 // back where it stood before.
                 if (frame == 40) box->Object().SetPosition({72, 76, 0});
             };
         }},
        {"a settled canvas showing what a camera draws",
         [&]() -> std::function<void(int)> {
             const Ref<Camera> camera = AddCamera();
             camera->Depth = 5;
             camera->Background = {0, 0, 0, 1};
             camera->CullingMask = Layers::MaskOf(Layers::kEffect);
             camera->TargetTexture = studio;
             const Ref<MeshRenderer> box = Box({50, 30, 0}, R"("Color": "#00ff00", "Glow": true)");
             box->Object().SetLayer(Layers::kEffect);
             // The canvas makes the same calls for each picture while the content of the texture
             // changes, so comparing the calls alone would leave an outdated layer on the screen.
             Rendering::DrawCanvases().Add([&](const Camera* by, Batch2D& batch) {
                 // Twice, so that the run of calls is worth a layer of its own.
                 if (by == m_camera.Get())
                     Fill(batch, studio.get()), Fill(batch, studio.get(), {1, 1, 1, 0.5f});
             });
             return [box](int frame) { box->Object().SetPosition({20.0f + frame, 30, 0}); };
         }},
    };
    const auto& [name, make] = cases[GetParam()];
    SCOPED_TRACE(name);
    Spawn<MeshRenderer>({50, 0, 50}, R"("Static": true, "Mesh": {"Pieces": [{"Size": [100, 100, 2],
                                        "Color": "#808080", "Glow": true}]})");
    const std::function<void(int)> change = make();
    // Long enough for what moved to be kept again.
    for (int frame = 0; frame < 90; ++frame) {
        change(frame);
        // Each picture is compared, as an error may show only in the one where something starts or
        // stops being kept.
        ASSERT_EQ(differs(), 0) << "picture " << frame;
    }
}

// The range must match the number of cases in the table. An index past its end would read outside
// the array, and a case beyond the range would not run.
INSTANTIATE_TEST_SUITE_P(Cases, KeptAndMoving, testing::Range(0, 6));

TEST_F(GlBackendTest, ADebugLineShowsInOnePicture) {
    Rendering::DrawDebugLine({0, 50, 0}, {100, 50, 0}, {0, 1, 0, 1});
    EXPECT_THAT(Capture().At({30, 50}), LooksLike(0x00ff00));
    EXPECT_THAT(Capture().At({30, 50}), LooksLike(0x000000));
}

TEST_F(GlBackendTest, APictureIsGivenToTheWindowOnceUnlessItChangesOrTheWindowLosesIt) {
    const Ref<MeshRenderer> box = Box({50, 30, 0}, R"("Color": "#ff0000", "Glow": true)");
    for (const auto drawing : {GlBackend::Drawing::Frugal, GlBackend::Drawing::Plain}) {
        SCOPED_TRACE(static_cast<int>(drawing));
        Backend().SetDrawing(drawing);
        Capture();
        EXPECT_TRUE(Backend().PutInWindow());
        EXPECT_FALSE(Backend().PutInWindow());

        // Drawn whole every time, a picture is given every time.
        Capture();
        // The frugal back end finds the scene unchanged and has nothing new to give.
        EXPECT_EQ(Backend().PutInWindow(), drawing == GlBackend::Drawing::Plain);
        Backend().ForgetShown();
        EXPECT_TRUE(Backend().PutInWindow());

        box->Object().SetPosition({50, 40, 0});
        Capture();
        EXPECT_TRUE(Backend().PutInWindow());
        // Back to the start, so that both ways of drawing begin with the same scene.
        box->Object().SetPosition({50, 30, 0});
    }
}

// A window that grows shows its old picture beside a blank until the first picture at the new size comes,
// so that one is drawn whole, and what stands still is kept only from the next on.
TEST_F(GlBackendTest, TheFirstPictureAtANewSizeKeepsNothing) {
    Spawn<MeshRenderer>({50, 0, 50}, R"("Static": true, "Mesh": {"Pieces": [{"Size": [100, 100, 2],
                                        "Color": "#808080", "Glow": true}]})");
    const Ref<MeshRenderer> box = Box({50, 30, 0}, R"("Color": "#0000ff", "Glow": true)");
    // This counts on from one call to the next, so the box has moved in every picture, also in the
    // first after a change of size.
    int frame = 0;
    // The drawings of depth that so many pictures make.
    const auto keptIn = [&](int pictures) {
        // The counter serves the whole program and is not reset between tests, so only the
        // difference tells something.
        const int before = g_depthDrawings;
        for (int picture = 0; picture < pictures; ++picture) {
            box->Object().SetPosition({40.0f + ++frame % 20, 30, 0});
            Rendering::DrawFrame();
        }
        return g_depthDrawings - before;
    };
    EXPECT_EQ(keptIn(1), 0) << "the first picture";
    EXPECT_GT(keptIn(1), 0) << "the second";
    // The kept ground is reused while the box moves over it. Another drawing of depth would mean
    // that it was kept anew without need.
    EXPECT_EQ(keptIn(10), 0) << "as long as the ground is the same";
    for (const Vec2Int& size : {Vec2Int(150, 120), Vec2Int(80, 90)}) {
        Screen::SetSize(size.x, size.y);
        EXPECT_EQ(keptIn(1), 0) << "the first picture at " << size.x << "x" << size.y;
        EXPECT_GT(keptIn(1), 0) << "the second";
    }
}

}  // namespace
}  // namespace platform
