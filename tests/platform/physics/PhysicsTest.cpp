/*
 * Tests ray, sphere and line queries and contact notices on box colliders, along with the grid's
 * cell conversion and the plane's ray distance. The fixture puts colliders on new scene objects,
 * and Listen turns contact callbacks into short strings that Notices collects after stepping.
 * Queries are asked straight after objects move, while contacts and destruction need a step first.
 * Expected numbers rest on unit boxes, which reach 0.5 from their centre, or sqrt(2)/2, about
 * 0.7071, towards an edge.
 */
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Grid.h"
#include "platform/physics/Physics.h"
#include "support/RuntimeTest.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kRoot2 = std::numbers::sqrt2_v<float>;

class Colliders : public support::RuntimeTest {
protected:
    template <class Shape = BoxCollider>
    static Ref<Shape> Box(std::string name, Vec3 position, Vec3 angles = {}) {
        const Ref<SceneObject> object = SceneObject::Create(std::move(name));
        object->SetPosition(position);
        object->SetEulerAngles(angles);
        return object->AddComponent<Shape>();
    }

    // Records a contact as, for example, "begin trigger Other". Contact.Other is null once the
    // other object has been destroyed, hence the fallback to "gone".
    void Listen(Collider& collider) {
        collider.Contacts.Add([this](const Contact& contact) {
            m_notices.push_back(std::string(contact.Began ? "begin " : "end ") +
                                (contact.IsTrigger ? "trigger " : "") +
                                (contact.Other ? contact.Other->Name() : "gone"));
        });
    }

    // Steps three fixed intervals so that contacts are noticed, then empties the list, so a call
    // returns only what came since the one before.
    std::vector<std::string> Notices() {
        Step(3, Time::kFixedDelta);
        return std::exchange(m_notices, {});
    }

private:
    std::vector<std::string> m_notices;
};

TEST_F(Colliders, RaysMeetTurnedAndScaledBoxesAtTheirSurface) {
    constexpr float kMiss = -1;
    // A ray that starts inside a box misses it, while one running exactly along a face or edge
    // hits. At x = 0.6 the box turned by 45 degrees has its surface at z = -(0.7071 - 0.6), so the
    // distance is 5 - 0.1071 = 4.8929. The mirrored box has its centre at 1 * -2 = -2 and its near
    // face at -3, two units from the ray's origin.
    const struct {
        const char* Case;
        Vec3 Angles, Scale, Center, Origin;
        float Distance;
    } rows[] = {
        {"face on", {}, Vec3(1), {}, {0, 0, -5}, 4.5f},
        {"past the side", {}, Vec3(1), {}, {0.6f, 0, -5}, kMiss},
        {"behind the ray", {}, Vec3(1), {}, {0, 0, 5}, kMiss},
        {"from inside", {}, Vec3(1), {}, {0, 0, 0.2f}, kMiss},
        {"along its floor", {0, 90, 0}, Vec3(1), {0, 0.5f, 0}, {0, 0, -5}, 4.5f},
        {"on its edge", {0, 45, 0}, Vec3(1), {}, {0, 0, -5}, 5 - kRoot2 / 2},
        {"where only the turned box reaches", {0, 45, 0}, Vec3(1), {}, {0.6f, 0, -5}, 5.6f - kRoot2 / 2},
        {"a long box turned end on", {0, 90, 0}, {4, 1, 1}, {}, {0, 0, -5}, 3},
        {"a slanted plank", {0, 45, 0}, {4, 1, 0}, {}, {1, 0, -5}, 4},
        {"mirrored, off center", {}, {1, 1, -2}, {0, 0, 1}, {0, 0, -5}, 2},
    };
    const Ref<SceneObject> parent = SceneObject::Create("Parent");
    const Ref<BoxCollider> box = SceneObject::Create("Box", parent)->AddComponent<BoxCollider>();
    for (const auto& row : rows) {
        // The turn sits on the parent and the scale on the child, so the box is scaled along its
        // own axes before it is turned.
        parent->SetEulerAngles(row.Angles);
        box->Object().SetLocalScale(row.Scale);
        box->Center = row.Center;
        const auto hit = Physics::Raycast({row.Origin, kForward}, Physics::kUnlimited, Layers::kAll);
        EXPECT_NEAR(hit ? hit->Distance : kMiss, row.Distance, 1e-4) << row.Case;
    }
}

TEST_F(Colliders, RaysKeepTheNearestWithinReachOnTheGivenLayers) {
    const auto far = Box("Far", {0, 0, 9});
    const auto near = Box("Near", {0, 0, 3});
    const auto middle = Box("Middle", {0, 0, 6});
    Box<BoxCollider2D>("Flat", {0, 0, 1});
    far->Object().SetLayer(31);
    const Ray ray{{0, 0, -2}, kForward};

    // Three solid boxes lie on the ray but the array holds two, so the farthest is dropped. Far
    // was created first, so the order must come from distance.
    std::array<RaycastHit, 2> hits;
    ASSERT_EQ(Physics::Raycast(ray, 20, Layers::kAll, hits), 2U);
    EXPECT_EQ(hits[0].Object->Name(), "Near");
    EXPECT_EQ(hits[1].Point, Vec3(0, 0, 5.5f));
    // The near face of Middle is at z = 5.5, which is 7.5 from the origin at -2, so a reach of 7.4
    // gets only Near.
    EXPECT_EQ(Physics::Raycast(ray, 7.4f, Layers::kAll, hits), 1U);
    EXPECT_EQ(Physics::Raycast(ray, 20, Layers::MaskOf(31)).value().Object->Name(), "Far");
    EXPECT_FALSE(Physics::Raycast({{0, 0, -2}, Vec3(0)}, 20, Layers::kAll));

    near->SetEnabled(false);
    middle->Object().SetActive(false);
    far->Destroy();
    // Destroy takes effect during a frame, so the step is needed before Far is gone.
    Step();
    EXPECT_FALSE(Physics::Raycast(ray, 20, Layers::kAll));
}

TEST_F(Colliders, SpheresReachTheBoxItselfAndPreferTheNearest) {
    const auto left = Box("Left", {0, 0, 0});
    const auto right = Box("Right", {1.1f, 0, 0});
    std::array<Ref<Collider>, 1> found;

    // The box's edge is 0.08 * sqrt(2) = 0.113 away, beyond the radius of 0.1, although the offset
    // on either axis is only 0.08.
    EXPECT_EQ(Physics::OverlapSphere({-0.58f, 0.58f, 0}, 0.1f, Layers::kAll, found), 0U);
    // Both boxes are in reach, Left at 0.08 and Right at 0.02, and the single place goes to the
    // nearer one.
    ASSERT_EQ(Physics::OverlapSphere({0.58f, 0, 0}, 0.1f, Layers::kAll, found), 1U);
    EXPECT_EQ(found[0].Get(), right.Get());
    ASSERT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.1f, Layers::kAll, found), 1U);
    EXPECT_EQ(found[0].Get(), left.Get());
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.1f, Layers::MaskOf(9), found), 0U);
}

TEST_F(Colliders, LineCastsFindFlatBoxesAtAnyDepthInOrder) {
    Box<BoxCollider2D>("Diamond", {3, 0, 50}, {0, 0, 45});
    Box<BoxCollider2D>("Start", {0, 0, -7});
    Box<BoxCollider2D>("Beyond", {6, 0, 0});
    Box("Solid", {1.5f, 0, 0});

    // Depth plays no part here, and the solid box is ignored. Unlike a ray, a line that starts
    // inside a box hits it at its starting point. Beyond begins at x = 5.5, past the end of the
    // line.
    const std::vector<RaycastHit> hits = Physics::Linecast2D({0, 0}, {5, 0});
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_EQ(hits[0].Point, Vec3(0));
    EXPECT_NEAR(hits[1].Point.x, 3 - kRoot2 / 2, 1e-5);
}

TEST_F(Colliders, AContactBeginsOnceAndEndsHoweverTheOtherLeaves) {
    Listen(*Box("Listener", {}));
    Box<BoxCollider2D>("Flat", {});
    const auto other = Box("Other", {0.9f, 0, 0});
    EXPECT_THAT(Notices(), ElementsAre("begin Other"));
    other->Object().SetPosition({1.1f, 0, 0});
    EXPECT_THAT(Notices(), ElementsAre("end Other"));

    other->IsTrigger = true;
    // At a distance of 1.1 two upright boxes are apart, but the turned one reaches 0.7071 + 0.5 =
    // 1.207.
    other->Object().SetEulerAngles({0, 45, 0});
    EXPECT_THAT(Notices(), ElementsAre("begin trigger Other"));
    other->SetEnabled(false);
    EXPECT_THAT(Notices(), ElementsAre("end trigger Other"));

    other->SetEnabled(true);
    Notices();
    other->Object().Destroy();
    // A frame of no length carries out the destruction, so the end is reported when the other
    // object no longer exists.
    Step(1, 0);
    EXPECT_THAT(Notices(), ElementsAre("end trigger gone"));
}

// The top edge of one box runs along x and the bottom edge of the other along z, so they meet when
// the centres are sqrt(2) apart. No face direction of either box separates them, only the cross
// product of the two edges.
TEST_F(Colliders, BoxesThatPassEdgeAcrossEdgeDoNotTouch) {
    Listen(*Box("Lower", {}, {45, 0, 0}));
    const auto upper = Box("Upper", {0, kRoot2 + 0.02f, 0}, {0, 0, 45});
    EXPECT_THAT(Notices(), IsEmpty());
    upper->Object().SetPosition({0, kRoot2 - 0.02f, 0});
    EXPECT_THAT(Notices(), ElementsAre("begin Upper"));
}

TEST_F(Colliders, AGridMapsCellsToTheirCornersAndBack) {
    const Ref<Grid> grid = SceneObject::Create("Grid")->AddComponent<Grid>();
    grid->Object().SetPosition({0.3f, 0, 0});
    grid->CellSize = Vec3(0.25f);
    grid->Swizzle = CellSwizzle::XZY;
    // XZY sends the second cell coordinate to world z and the third to y: 6 * 0.25 = 1.5 and 1 *
    // 0.25 = 0.25. The way back rounds down, so x = 0.29, just left of the grid's origin, falls in
    // cell -1.
    EXPECT_EQ(grid->CellToWorld({0, 6, 1}), Vec3(0.3f, 0.25f, 1.5f));
    EXPECT_EQ(grid->WorldToCell({0.29f, 0, 0.49f}), Vec3Int(-1, 1, 0));

    // A size of 0.1 has no exact float value, so a corner may come out slightly below its cell,
    // and plain rounding down could then give the neighbour.
    grid->CellSize = Vec3(0.1f);
    for (int i = -30; i <= 30; ++i)
        EXPECT_EQ(grid->WorldToCell(grid->CellToWorld({i, -i, 0})), Vec3Int(i, -i, 0));
}

TEST(Plane, ARayMeetsItAheadOrBehindOrNeverWhenParallel) {
    const Plane floor = Plane::Through({0, 0.05f, 0}, kUp);
    const Vec3 down = Normalized({0, -1, 1});
    EXPECT_NEAR(floor.DistanceAlong({{0, 1.05f, 0}, down}).value(), kRoot2, 1e-5);
    // A plane behind the ray gives a negative distance rather than no value; only the parallel ray
    // below has none.
    EXPECT_NEAR(floor.DistanceAlong({{0, -0.95f, 0}, down}).value(), -kRoot2, 1e-5);
    EXPECT_FALSE(floor.DistanceAlong({{0, 1, 0}, kForward}));
    EXPECT_LT(glm::distance(Ray{{0, 1.05f, 0}, down}.At(kRoot2), Vec3(0, 0.05f, 1)), 1e-5f);
}

}  // namespace
}  // namespace platform
