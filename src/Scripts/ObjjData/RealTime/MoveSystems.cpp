/*
 * Moves entities through their shared records: the line and Bezier systems step the position
 * record toward a target, and PosSystem copies it to the scene object. All three destroy entities
 * while walking them, when the object is gone or inactive, or when the route is finished.
 */
#include "Scripts/ObjjData/RealTime/MoveSystems.h"

#include <iterator>

#include "Scripts/ObjjData/RealTime/ObjUtility.h"
#include "platform/scene/SceneObject.h"

using namespace platform;

namespace RealTime {
namespace {

// True when the step reaches the target.
bool StepToward(IMoveEntity& entity, Vec3 target) {
    Vec3& pos = entity.posD.pos;
    entity.DirD.dir = target - pos;
    return ObjUtility::PositionMove(target, pos, entity.speedD.speed, pos, false);
}

bool HasWaypoint(const BezierData& route) {
    return route.index >= 0 && route.index < std::ssize(route.paths);
}

}  // namespace

void PosSystem::OnUpdate(ObjE::IGroupEnumerable<IPosEntity> entitys) {
    for (const auto& entity : entitys) {
        const Ref<SceneObject>& go = entity->gameobjD.go;
        if (go && go->ActiveInHierarchy())
            go->SetPosition(entity->posD.pos);
        else
            World().DestroyEntity(entity);
    }
}

void LineMoveSystem::OnUpdate(ObjE::IGroupEnumerable<ILineMoveEntity> entitys) {
    for (const auto& entity : entitys) {
        if (StepToward(*entity, entity->sePosD.endPos)) World().DestroyEntity(entity);
    }
}

void BezierMoveSystem::OnUpdate(ObjE::IGroupEnumerable<IBezierMoveEntity> entitys) {
    for (const auto& entity : entitys) {
        BezierData& route = entity->bezierD;
        // With two waypoints, the index goes 0, 1, 2 over the steps that reach them; 2 fails
        // HasWaypoint, and the entity is destroyed in that same update.
        if (HasWaypoint(route) && StepToward(*entity, route.paths[route.index])) ++route.index;
        if (!HasWaypoint(route)) World().DestroyEntity(entity);
    }
}

}  // namespace RealTime
