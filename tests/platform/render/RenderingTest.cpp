/*
 * Tests what a frame hands over for drawing: camera conversions, draw calls, materials, sprites,
 * particles, trails, generated meshes and textures. The fixture writes small resources, spawns
 * objects from them through templates, and reads back the draw list that Rendering::DrawFrame
 * returns. Much is checked by counting vertices, indices or calls in that list, so no picture is
 * compared. Resources have to be written before something asks for them by name.
 */
#include <array>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/render/Batch2D.h"
#include "platform/render/DrawList.h"
#include "platform/render/Rendering.h"
#include "platform/render/Screen.h"
#include "platform/render/assets/Mesh.h"
#include "platform/render/assets/Sprite.h"
#include "platform/render/components/Camera.h"
#include "platform/render/components/MeshRenderer.h"
#include "platform/scene/resources/Resources.h"
#include "platform/scene/resources/Template.h"
#include "support/RuntimeTest.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Compares by distance, since the conversions lose some precision, and prints the actual point
// when the match fails.
MATCHER_P(IsAt, point, "") {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, point) < 2e-3f;
}

class RenderingTest : public support::RuntimeTest {
protected:
    // Puts the camera ten units behind the origin looking along +z, so a point at z = 0 has a
    // depth of 10.
    RenderingTest() {
        m_camera->Object().SetPosition({0, 0, -10});
        WriteResource("Dot.svg", R"(<svg width="100" height="50"/>)");
        WriteResource("Cube.asset.json", R"({"Type": "Mesh", "Pieces": [{}]})");
    }

    // Writes a template with the given component fields and instantiates it. The counter, shared
    // with Model, gives each resource a name of its own, so that a later one does not replace or
    // reuse an earlier one.
    Ref<SceneObject> Spawn(const std::string& components) {
        const std::string name = fmt::format("Object{}", ++m_spawned);
        WriteResource(name + ".object.json", R"({"Components": {)" + components + "}}");
        return Resources::Require<Template>(name)->Instantiate();
    }

    std::shared_ptr<Mesh> Model(const std::string& pieces) {
        const std::string name = fmt::format("Model{}", ++m_spawned);
        WriteResource(name + ".asset.json", R"({"Type": "Mesh", "Pieces": [)" + pieces + "]}");
        return Resources::Require<Mesh>(name);
    }

    // Draws a new frame at each call and returns its first pass, so changes made since the last
    // call show without a step.
    static const RenderPass& FirstPass() { return Rendering::DrawFrame().Passes.front(); }
    static std::size_t QuadCount() { return FirstPass().Sprites.Vertices.size() / 4; }

    Ref<Camera> m_camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    int m_spawned = 0;
};

TEST_F(RenderingTest, ConversionsRaysAndTheProjectionAgree) {
    m_camera->Object().SetEulerAngles({20, 10, 0});
    const Vec3 point(2, -3, 1);
    for (const bool orthographic : {false, true}) {
        m_camera->Orthographic = orthographic;
        const Vec3 screen = m_camera->WorldToScreenPoint(point);
        EXPECT_THAT(m_camera->ScreenToWorldPoint(screen), IsAt(point));

        const Ray ray = m_camera->ScreenPointToRay(Vec2(screen));
        // The distance is measured from the ray's own origin, so the check holds wherever on the
        // line the camera starts its ray.
        EXPECT_THAT(ray.At(glm::distance(ray.Origin, point)), IsAt(point));

        const Vec4 clip = m_camera->ViewProjection() * Vec4(point, 1);
        // Dividing by w gives -1 to 1, which is moved to 0 to 1 and multiplied by the screen size
        // to get pixels. The depth is copied from screen, so only x and y are really compared.
        EXPECT_THAT(Vec3((Vec2(clip) / clip.w + 1.0f) / 2.0f * Screen::Size(), screen.z), IsAt(screen));
    }
}

// With 90 degrees the view reaches 10 up at a depth of 10. The first screen has an aspect of 0.25,
// below the minimum of 0.5, so the width is held at 10 * 0.5 = 5 and x = 5 lands on the right edge
// at 400. On the wide screen y = 10 lands on the top edge, also at 400.
TEST_F(RenderingTest, ANarrowScreenKeepsTheSidesOfTheViewAndAWideOneItsHeight) {
    m_camera->FieldOfView = 90;
    m_camera->MinAspect = 0.5f;
    Screen::SetSize(400, 1600);
    EXPECT_THAT(m_camera->WorldToScreenPoint({5, 0, 0}), IsAt(Vec3(400, 800, 10)));
    Screen::SetSize(1600, 400);
    EXPECT_THAT(m_camera->WorldToScreenPoint({0, 10, 0}), IsAt(Vec3(800, 400, 10)));
}

TEST_F(RenderingTest, LikeMeshesShareADrawCallWhateverTheirTint) {
    std::vector<Ref<SceneObject>> cubes;
    for (int i = 0; i < 5; ++i) {
        cubes.push_back(Spawn(R"("MeshRenderer": {"Mesh": "Cube"})"));
        cubes[i]->GetComponent<Renderer>()->OwnMaterial().SetFloat("_Hue", static_cast<float>(i));
    }
    // One cube is hidden, one destroyed and one on a layer the camera does not draw, which leaves
    // hues 1 and 3. Both share one call although each has its own material, because the hue
    // travels with the instance.
    cubes[0]->SetActive(false);
    cubes[4]->Destroy();
    cubes[2]->SetLayer(Layers::kEffect);
    m_camera->CullingMask = Layers::MaskOf(Layers::kDefault);
    Step();

    const DrawList& list = Rendering::DrawFrame();
    ASSERT_EQ(list.DrawCalls(), 1U);
    std::vector<float> hues;
    for (const MeshInstance& each : list.Passes[0].Meshes[0].Instances) hues.push_back(each.CampTint.x);
    EXPECT_THAT(hues, testing::UnorderedElementsAre(1, 3));
}

TEST_F(RenderingTest, ChangingOnesOwnMaterialLeavesTheTemplateAndItsOtherCopiesAlone) {
    const Ref<SceneObject> first = Spawn(R"("MeshRenderer": {"Materials": [{"_Hue": 0.5}]})");
    // The clone is made before the first object's material is changed, so a colour that leaked
    // through a shared material would show in it.
    const Ref<SceneObject> second = first->Clone();
    Material& own = first->GetComponent<Renderer>()->OwnMaterial();
    own.SetColor("_MainCol", {1, 0, 0, 1});

    EXPECT_EQ(own.GetFloat("_Hue"), 0.5f);
    // Asking again returns the same material, not a further copy.
    EXPECT_EQ(&first->GetComponent<Renderer>()->OwnMaterial(), &own);
    EXPECT_EQ(second->GetComponent<Renderer>()->SharedMaterial()->GetColor("_MainCol"), Color());
    EXPECT_THROW(own.SetFloat("_MainCol", 1), std::invalid_argument);
    EXPECT_THROW(own.SetFloat("_Shine", 1), std::invalid_argument);
}

TEST_F(RenderingTest, SpritesAreDrawnByOrderThenQueueThenFromFarToNear) {
    // The sprite at depth 9 is the farthest but has the highest order, so it comes last. The one
    // at depth 8 follows because of its queue, and depth decides only between 3 and 2.
    const std::array<std::array<int, 3>, 4> orderQueueDepth{{{1, 0, 9}, {0, 1, 8}, {0, 0, 2}, {0, 0, 3}}};
    for (const auto& [order, queue, depth] : orderQueueDepth) {
        Spawn(fmt::format(R"("SpriteRenderer": {{"Sprite": "Dot", "SortingOrder": {}, "Queue": {}}})", order,
                          queue))
            ->SetPosition(Vec3(0, 0, depth));
    }
    const TriangleList& sprites = FirstPass().Sprites;
    std::vector<float> depths;
    // A sprite takes six indices, so the first of each six leads to a vertex that carries the
    // sprite's depth.
    for (std::size_t i = 0; i < sprites.Indices.size(); i += 6) {
        depths.push_back(sprites.Vertices[sprites.Indices[i]].Position.z);
    }
    EXPECT_THAT(depths, ElementsAre(3, 2, 8, 9));
}

TEST_F(RenderingTest, AFlatShapeJoinsAnEarlierCallOnlyPastShapesItDoesNotTouch) {
    const auto icon = Texture::Create("icon", 1, 1);
    // At 40 the second icon square is clear of the plain one, which covers 20 to 30, and can join
    // the first icon's call. At 25 it overlaps, and joining would draw it beneath the plain
    // square, so it needs a third call.
    for (const auto& [secondIconAt, calls] : {std::pair{40.0f, 2U}, std::pair{25.0f, 3U}}) {
        TriangleList triangles;
        Batch2D batch(triangles);
        const auto square = [&](float x, const Texture* texture) {
            batch.AddQuads(std::array<Vertex2D, 4>{{{{x, 0}}, {{x, 10}}, {{x + 10, 10}}, {{x + 10, 0}}}},
                           texture);
        };
        square(0, icon.get());
        square(20, nullptr);
        square(secondIconAt, icon.get());
        batch.Finish();
        EXPECT_EQ(triangles.Calls.size(), calls);
        EXPECT_EQ(triangles.Indices.size(), 18U);
    }
}

TEST_F(RenderingTest, ABurstEndsAndReplaysWhenEnabledAgainWhileALoopGoesOn) {
    const Ref<SceneObject> burst =
        Spawn(R"("ParticleEmitter": {"Sprite": "Dot", "Count": 6, "Lifetime": 0.5})");
    Spawn(R"("ParticleEmitter": {"Sprite": "Dot", "Count": 10, "Loop": true})");
    // The burst shows its six particles together, while the loop has let out only three of its ten
    // so far. After three more seconds the burst's lifetime is over and the loop is full.
    StepSeconds(0.25);
    EXPECT_EQ(QuadCount(), 6U + 3U);
    StepSeconds(3);
    EXPECT_EQ(QuadCount(), 10U);
    burst->SetActive(false);
    burst->SetActive(true);
    // No step is taken after enabling, so the six particles are back at once: 10 + 6.
    EXPECT_EQ(QuadCount(), 16U);
}

TEST_F(RenderingTest, ATrailFollowsItsObjectAndDiesAwayBehindIt) {
    const Ref<SceneObject> finger = Spawn(R"("TrailRenderer": {"Lifetime": 0.5})");
    for (int x = 0; x < 4; ++x) {
        finger->SetPosition(Vec3(x, 0, 0));
        Step();
    }
    // Four positions make three pieces, one between each two neighbours. Waiting 0.6 seconds
    // outlasts the lifetime of 0.5.
    EXPECT_EQ(QuadCount(), 3U);
    StepSeconds(0.6);
    EXPECT_EQ(QuadCount(), 0U);
}

// A triangle and the origin span a tetrahedron with the signed volume dot(a, normal) / 6. These
// add up to the shape's volume only if the surface is closed and wound outward, so one sum checks
// both. Moving the shape to [1, 1, 1] keeps its faces from lying in planes through the origin,
// where a missing one might go unnoticed.
TEST_F(RenderingTest, EveryPrimitiveIsClosedAndFacesOutwardEvenWhenMirrored) {
    const struct {
        const char* Fields;
        float Volume;
    } cases[] = {
        {R"("Size": [1, 2, 3])", 6},
        {R"("Taper": [0, 0])", 1.0f / 3},
        {R"("Taper": [1, 0])", 0.5f},
        {R"("Round": 0.5, "Sides": 128)", 0.785f},
        {R"("Bevel": 0.5)", 0.5f + 1.0f / 6},
        {R"("Shape": "Cylinder", "Sides": 128)", 0.785f},
        {R"("Shape": "Sphere", "Sides": 128)", 0.524f},
        {R"("Shape": "Dome", "Sides": 128, "Faceted": true)", 0.524f},
        {R"("Shape": "Prism", "Outline": [[1, -1], [0, 1], [-1, -1], [0, -0.5]])", 1.5f},
        {R"("Mirror": true, "Count": 2, "Around": 3, "Places": [[0, 0], [5, 5, 2, 30]])", 12 + 12 * 8},
    };
    for (const auto& [fields, volume] : cases) {
        const auto mesh = Model(fmt::format(R"({{{}, "Turn": [30, 0, 0], "At": [1, 1, 1]}})", fields));
        double enclosed = 0;
        for (std::size_t i = 0; i < mesh->Indices().size(); i += 3) {
            const auto corner = [&](int k) { return mesh->Vertices()[mesh->Indices()[i + k]]; };
            const Vec3 a = corner(0).Position;
            const Vec3 normal = glm::cross(corner(1).Position - a, corner(2).Position - a);
            // The small negative limit lets triangles without area pass, such as those where a
            // shape tapers to a point.
            ASSERT_GT(glm::dot(normal, corner(0).Normal), -1e-6f) << fields;
            enclosed += glm::dot(a, normal) / 6;
        }
        EXPECT_NEAR(enclosed, volume, 0.005) << fields;
    }
}

TEST_F(RenderingTest, AMalformedModelOrSpriteIsRefusedWithItsReason) {
    for (const auto& [piece, reason] : {std::pair{R"({"Sides": 2})", "sides"},
                                        {R"({"Size": [1, 1, 0]})", "size"},
                                        {R"({"Shape": "Prism"})", "outline"},
                                        {R"({"Around": 0})", "repeats"}}) {
        const std::string text = piece;
        EXPECT_THAT([&] { Model(text); }, ThrowsMessage<ResourceError>(HasSubstr(reason)));
    }
    // The second text has stroke-width but no width of its own, and the one must not be taken for
    // the other. A percentage is refused because it gives no size by itself.
    for (const auto& [file, reason] : {std::pair{"GIF89a", "not an SVG"},
                                       {R"(<svg stroke-width="3" height="3">)", "width"},
                                       {R"(<svg width="100%" height="3">)", "width"},
                                       {R"(<svg width="3" height="3" data-border="1 2">)", "data-border"},
                                       {"\x89PNG\r\n\x1a\n", "no size"}}) {
        const std::string text = file;
        EXPECT_THAT([&] { Sprite{text}; }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    }
}

TEST_F(RenderingTest, ATextureIsListedForAsLongAsItIsHeld) {
    const auto kept = Texture::Create("kept", 2, 2);
    // The returned pointer is discarded, so this texture is gone before the list is read.
    Texture::Create("dropped", 2, 2);
    EXPECT_THAT(Texture::Live(), ElementsAre(kept));
    // Two pixels starting at x = 1 would reach past the width of 2. The eight bytes do fit two
    // pixels of four bytes, so it is the area that is refused.
    EXPECT_THROW(kept->Write(1, 1, 2, 1, std::array<std::uint8_t, 8>{}), std::invalid_argument);
}

}  // namespace
}  // namespace platform
