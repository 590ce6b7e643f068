#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class Camera;
class SceneObject;
}  // namespace platform

// The small records from which things that sit at a point, or move, are put together.
namespace RealTime {

struct PosData {
    platform::Vec3 pos;
};

// Toward the target, not normalised.
struct DirData {
    platform::Vec3 dir;
};

// Distance per second.
struct ObjSpeedData {
    float speed = 0;
};

struct GameobjData {
    platform::Ref<platform::SceneObject> go;
};

struct StartEndPosData {
    platform::Vec3 startPos;
    platform::Vec3 endPos;
};

struct BezierData {
    // The next waypoint.
    int index = 0;
    std::vector<platform::Vec3> paths;
};

struct PoolData {
    std::string poolName;
};

struct ActionData {
    std::function<void()> handler;
};

struct CameraData {
    platform::Ref<platform::Camera> cam;
};

struct DistanceData {
    float dis = 0;
};

}  // namespace RealTime
