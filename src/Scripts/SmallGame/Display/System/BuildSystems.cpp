/*
 * Turns level records into scene objects in the battle's manager. SceneSystem has to run first,
 * because the others place units with the grid it creates. LevelSystem sets objects on the cells
 * of its records, while CustomLevelSystem reads the cells from objects already placed. Both check
 * the tower links after their last tower is registered.
 */
#include "Scripts/SmallGame/Display/System/BuildSystems.h"

#include "FrameWork/Runtime/Resource/ResLoader.h"
#include "Scripts/SmallGame/Display/Manager.h"
#include "Scripts/SmallGame/Display/NamedChildren.h"
#include "Scripts/SmallGame/Display/View/SmallGameInfoCanvas.h"
#include "platform/physics/Grid.h"
#include "platform/render/components/Camera.h"
#include "platform/render/components/Renderer.h"
#include "platform/ui/Canvas.h"

using namespace platform;

namespace SmallGame {
namespace {

Ref<SceneObject> PlaceOnCell(Manager& manager, const std::shared_ptr<UnitData>& unit,
                             const Ref<SceneObject>& root, int bubble) {
    Ref<SceneObject> object = manager.InstantiateObject(unit->unitID, root, bubble);
    object->SetPosition(manager.CellToWorldPos(unit->cell));
    return object;
}

// Obstacles and decorations may stand off the grid, turned and scaled.
Ref<SceneObject> PlaceProp(Manager& manager, const std::shared_ptr<UnitData>& unit,
                           const Ref<SceneObject>& root, int bubble) {
    Ref<SceneObject> object = PlaceOnCell(manager, unit, root, bubble);
    // A zero offset means that the unit stays on its cell. Offsets shorter than about 0.00001
    // count as zero, since the squared length is compared; a longer one replaces the cell
    // position.
    if (glm::dot(unit->localPos, unit->localPos) >= 1e-10f) object->SetLocalPosition(unit->localPos);
    object->SetLocalScale(unit->scale);
    object->SetLocalEulerAngles(unit->rotation);
    manager.CreateUnitInfo(unit, object);
    return object;
}

}  // namespace

void SceneSystem::OnCreate(const std::shared_ptr<SceneData>& data) {
    Manager& manager = ManagerOf(World());
    manager.Root()->SetPosition(data->position);
    const Ref<SceneObject> scene = manager.InstantiateObject(data->scenePath, nullptr);
    scene->SetLocalPosition({});

    manager.Grid = SceneObject::Create("Grid", scene)->AddComponent<Grid>();
    manager.Grid->CellSize = Vec3(manager.Settings().girdSize);
    manager.Grid->Swizzle = CellSwizzle::XZY;
    // The ground lies level at the height of the grid, so the grid must exist before this line.
    manager.Plane = Plane::Through(manager.Grid->Object().Position(), kUp);

    manager.Camera3D = NamedChild<Camera>(*scene, "F_3DCamera");
    // Notes where the camera starts. Switching the object off below leaves Camera3D set, so code
    // that casts rays through it still has a camera.
    manager.CameraHome = manager.Camera3D->Object().Position();
    if (data->isUnuse3DCamera) manager.Camera3D->Object().SetActive(false);
    manager.Camera2D = NamedChild<Camera>(*scene, "F_2DCamera");
    manager.Canvas = NamedChild<Canvas>(*scene, "F_Canvas");
    manager.Map = NamedChild(*scene, "F_Map");
    manager.InstantiateObject(data->mapPath, manager.Map);

    // A reference, so that the assignment below stores the overlay in the world's shared helper
    // data.
    auto& overlay = World().UniqueData<Helper>().infoCanvas;
    overlay = Game::ResLoader::Create("UIPanel/SmallGameInfoCanvas", manager.Canvas->Object())
                  ->GetComponent<SmallGameInfoCanvas>();
    overlay->SetInfo(manager.Camera2D, manager);
}

void LevelSystem::OnCreate(const std::shared_ptr<LevelData>& data) {
    Manager& manager = ManagerOf(World());
    auto& location = World().UniqueData<LocationData>();
    for (const auto& unit : data->units) {
        // The kinds are tested in this order and a unit takes the first that fits; one that fits
        // none is skipped.
        if (manager.IsTower(unit->unitID)) {
            manager.RegisterTower(
                manager.CreateUnitInfo(unit, PlaceOnCell(manager, unit, manager.TowerRoot(), 0)));
        } else if (Manager::IsObstacle(unit->unitID)) {
            location.obstacles.insert(unit);
            const auto surface =
                PlaceProp(manager, unit, manager.ObstacleRoot(), 0)->GetComponentInChildren<Renderer>();
            // Repeats the texture with the size instead of stretching it: a scale of 3 by 2 on the
            // ground gives 3 by 2 tiles. The material is the object's own, so other obstacles keep
            // their tiling.
            if (surface) surface->OwnMaterial().TextureTiling = {unit->scale.x, unit->scale.z};
        } else if (Manager::IsDecoration(unit->unitID)) {
            location.decorations.insert(unit);
            // For decorations the record's info serves as the bubble number, where towers and
            // obstacles pass 0.
            PlaceProp(manager, unit, manager.DecorationRoot(), unit->info);
        }
    }
    manager.CheckTowerLink();
}

void CustomLevelSystem::OnCreate(const std::shared_ptr<CustomLevelData>& data) {
    Manager& manager = ManagerOf(World());
    for (const auto& [unit, object] : data->units) {
        manager.ChangeUnitCollLayer(unit->unitID, *object);
        // The record's cell is overwritten from where the object stands, before the unit info is
        // made from the record.
        unit->cell = manager.WorldToCellPos(object->Position());
        manager.RegisterTower(manager.CreateUnitInfo(unit, object));
    }
    manager.CheckTowerLink();
    World().DestroyEntity(data);
}

}  // namespace SmallGame
