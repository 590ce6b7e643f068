/*
 * Checks how movers travel, when they end and what their scene objects show, in time steps of a
 * quarter second. The fixture's world runs the line, waypoint and position systems; a test spawns
 * an entity, sets its route, calls Update and compares the entity's own position with its
 * object's. The pointer from Spawn keeps an entity readable after the world has dropped it, so
 * Exists asks the world instead.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Scripts/ObjjData/ObjWorld.h"
#include "Scripts/ObjjData/RealTime/MoveSystems.h"
#include "Scripts/ObjjData/RealTime/ObjUtility.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "support/RuntimeTest.h"

using namespace platform;

namespace RealTime {
namespace {

constexpr double kQuarterSecond = 0.25;

class PointMovement : public support::RuntimeTest {
protected:
    PointMovement() {
        world.AddSystem(std::make_unique<LineMoveSystem>());
        world.AddSystem(std::make_unique<BezierMoveSystem>());
        world.AddSystem(std::make_unique<PosSystem>());
    }

    template <class T>
    std::shared_ptr<T> Spawn(float speed) {
        auto entity = std::make_shared<T>();
        entity->gameobjD.go = SceneObject::Create("Mover", holder);
        entity->speedD.speed = speed;
        world.CreateEntity(entity);
        return entity;
    }

    template <class T>
    bool Exists() {
        return !world.GetAllEntity<T>().empty();
    }

    void Update() {
        // Time goes first, then the systems move by it: speed 8 gives 8 * 0.25 = 2 units an
        // update.
        Step(1, kQuarterSecond);
        world.Update();
    }

    ObjE::ObjWorld world;
    Ref<SceneObject> holder = SceneObject::Create("Holder");
};

TEST_F(PointMovement, AStepArrivesOnlyWhenItOvershootsOrStartsOnTheTarget) {
    const struct {
        float target, speed;
        bool isUnscaled, arrives;
        float next;
    } cases[] = {
        {0, 0, false, true, 0},  {3, 4, false, false, 2}, {1, 4, false, true, 1},    {2, 4, false, false, 2},
        {3, 0, false, false, 0}, {3, 4, true, false, 1},  {-3, 4, false, false, -2},
    };
    // At scale 2 the step is 0.5 s scaled and 0.25 s unscaled, so speed 4 covers 2 units, or 1
    // unscaled. A target at 1 is overshot and the result held to it; one at 2 is met exactly,
    // which does not count as arriving yet.
    Time::SetScale(2);
    Step(1, kQuarterSecond);
    for (const auto& row : cases) {
        Vec3 next;
        EXPECT_EQ(ObjUtility::PositionMove({row.target, 0, 0}, {}, row.speed, next, row.isUnscaled),
                  row.arrives)
            << "case " << &row - cases;
        EXPECT_EQ(next, Vec3(row.next, 0, 0)) << "case " << &row - cases;
    }
}

TEST_F(PointMovement, ALineMoverIsShownOneUpdateBehindAndEndsOnItsEndPoint) {
    const auto mover = Spawn<LineMoveEntity>(8);
    // The start point plays no part: the mover sets out from its own position, the origin.
    mover->sePosD = {.startPos = {9, 9, 9}, .endPos = {0, 0, 3}};

    Update();
    EXPECT_EQ(mover->posD.pos, Vec3(0, 0, 2));
    EXPECT_EQ(mover->gameobjD.go->Position(), Vec3(0));

    Update();
    EXPECT_EQ(mover->posD.pos, Vec3(0, 0, 3));
    EXPECT_EQ(mover->DirD.dir, Vec3(0, 0, 1));
    EXPECT_EQ(mover->gameobjD.go->Position(), Vec3(0, 0, 2));
    EXPECT_FALSE(Exists<LineMoveEntity>());
}

TEST_F(PointMovement, AWaypointMoverReachesOneWaypointInAnUpdate) {
    const auto mover = Spawn<BezierMoveEntity>(1000);
    mover->bezierD.paths = {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}};

    // A step of 250 units exceeds the whole route, yet its rest is not spent on the next waypoint.
    for (const Vec3& waypoint : mover->bezierD.paths) {
        EXPECT_TRUE(Exists<BezierMoveEntity>());
        Update();
        EXPECT_EQ(mover->posD.pos, waypoint);
    }
    EXPECT_FALSE(Exists<BezierMoveEntity>());
}

TEST_F(PointMovement, AWaypointMoverWithoutANextWaypointEndsWhereItIs) {
    // The index is before the only waypoint, past it, or into an empty list.
    for (const BezierData& route : {BezierData{-1, {kUp}}, BezierData{1, {kUp}}, BezierData{}}) {
        const auto mover = Spawn<BezierMoveEntity>(1);
        mover->bezierD = route;
        Update();
        EXPECT_EQ(mover->posD.pos, Vec3(0));
        EXPECT_FALSE(Exists<BezierMoveEntity>());
    }
}

TEST_F(PointMovement, AnEntityEndsWithItsHiddenOrDestroyedObject) {
    const auto gone = Spawn<DashLineMove>(0);
    const auto hidden = Spawn<LineMoveEntity>(0);
    // At speed 0 and away from the end point neither can arrive, so only its object can end it.
    gone->sePosD.endPos = hidden->sePosD.endPos = kRight;
    gone->gameobjD.go->Destroy();
    Update();
    EXPECT_FALSE(Exists<DashLineMove>());
    EXPECT_TRUE(Exists<LineMoveEntity>());

    // Hiding the parent hides the mover, whose new position must then no longer reach the object.
    holder->SetActive(false);
    hidden->posD.pos = kUp;
    Update();
    EXPECT_FALSE(Exists<LineMoveEntity>());
    EXPECT_EQ(hidden->gameobjD.go->Position(), Vec3(0));
}

}  // namespace
}  // namespace RealTime
