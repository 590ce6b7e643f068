#pragma once

#include "Scripts/ObjjData/ObjSystem.h"
#include "Scripts/SmallGame/Display/Records/SceneData.h"
#include "Scripts/SmallGame/Fix/LevelData.h"

namespace SmallGame {

// Builds the scene under the battle's root, and tells the manager its grid, ground, cameras and overlay.
class SceneSystem : public ObjE::CreateSystem<SceneData> {
public:
    void OnCreate(const std::shared_ptr<SceneData>& data) override;
};

// Places the towers, obstacles and decorations of a level from the level table.
class LevelSystem : public ObjE::CreateSystem<LevelData> {
public:
    void OnCreate(const std::shared_ptr<LevelData>& data) override;
};

// Makes a level of objects that already stand in the scene.
class CustomLevelSystem : public ObjE::CreateSystem<CustomLevelData> {
public:
    void OnCreate(const std::shared_ptr<CustomLevelData>& data) override;
};

}  // namespace SmallGame
