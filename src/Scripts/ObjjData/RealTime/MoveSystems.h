#pragma once

#include "Scripts/ObjjData/ObjSystem.h"
#include "Scripts/ObjjData/RealTime/MoveEntities.h"

namespace RealTime {

// Puts each entity's scene object at the entity's position, and destroys the entity once that
// object is gone or hidden. It runs before the movers, so an object shows the position computed in
// the update before.
class PosSystem : public ObjE::UpdateSystem<IPosEntity> {
public:
    void OnUpdate(ObjE::IGroupEnumerable<IPosEntity> entitys) override;
};

// Moves each entity straight to its end point and destroys it there.
class LineMoveSystem : public ObjE::AsynUpdateSystem<ILineMoveEntity> {
public:
    void OnUpdate(ObjE::IGroupEnumerable<ILineMoveEntity> entitys) override;
};

// Moves each entity through its waypoints, at most one in an update, and destroys it at the last.
class BezierMoveSystem : public ObjE::AsynUpdateSystem<IBezierMoveEntity> {
public:
    void OnUpdate(ObjE::IGroupEnumerable<IBezierMoveEntity> entitys) override;
};

}  // namespace RealTime
