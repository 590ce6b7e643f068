#pragma once

#include <memory>
#include <string>

#include <tsl/ordered_map.h>

#include "Scripts/SmallGame/Fix/UnitData.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class Camera;
class SceneObject;
}  // namespace platform

namespace SmallGame {

// Creating one builds the scene: cameras, grid, map and overlay.
struct SceneData {
    platform::Vec3 position;
    std::string scenePath;
    std::string mapPath;
    bool isUnuse3DCamera = false;
    float size = 0;
    int width = 0;
    int height = 0;
};

// While a world holds one, the roads that the simulation lays and breaks are shown.
struct AiData {};

// A level whose units already stand in the scene.
struct CustomLevelData {
    tsl::ordered_map<std::shared_ptr<UnitData>, platform::Ref<platform::SceneObject>> units;
};

// A camera on its way to `movePos`, looking at `lookPos`.
struct ViewChangeData {
    bool is2D = false;
    platform::Ref<platform::Camera> camera;
    float moveSpeed = 0;
    platform::Vec3 lookPos;
    platform::Vec3 movePos;
};

}  // namespace SmallGame
