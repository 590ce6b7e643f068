#pragma once

#include "Scripts/ObjjData/Implements.h"
#include "Scripts/ObjjData/RealTime/MoveRecords.h"

// The interfaces through which the movement systems see an entity. Each brings its records with it;
// a record that several of them name is a virtual base, so an entity has it once.
namespace RealTime {

struct WithGameobj {
    GameobjData gameobjD;
};

struct WithPos {
    PosData posD;
};

struct WithDir {
    DirData DirD;
};

struct IPosEntity : ObjE::Implements<>, virtual WithGameobj, virtual WithPos {};

struct IMoveEntity : ObjE::Implements<>, virtual WithGameobj, virtual WithPos, virtual WithDir {
    ObjSpeedData speedD;
};

struct ILineMoveEntity : ObjE::Implements<IMoveEntity> {
    StartEndPosData sePosD;
};

struct IBezierMoveEntity : ObjE::Implements<IMoveEntity> {
    BezierData bezierD;
};

struct IUpRotateEntity : ObjE::Implements<>, virtual WithGameobj, virtual WithDir {};

struct IPoolEntity : ObjE::Implements<>, virtual WithGameobj {
    PoolData poolD;
};

struct IHandlerDestroyEntity : ObjE::Implements<> {
    ActionData destroyD;
};

// Ready-made entities.
struct BezierMoveEntity
    : ObjE::Implements<IBezierMoveEntity, IPoolEntity, IPosEntity, IHandlerDestroyEntity, IUpRotateEntity> {};
struct LineMoveEntity
    : ObjE::Implements<ILineMoveEntity, IPoolEntity, IPosEntity, IHandlerDestroyEntity, IUpRotateEntity> {};
struct DashLineMove : ObjE::Implements<ILineMoveEntity, IPosEntity, IHandlerDestroyEntity> {};

}  // namespace RealTime
