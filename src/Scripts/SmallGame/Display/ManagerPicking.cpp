#include "FrameWork/Runtime/UI/FUniversalPanel.h"
#include "Scripts/SmallGame/Display/Manager.h"
#include "platform/core/Log.h"
#include "platform/physics/Grid.h"
#include "platform/physics/Physics.h"
#include "platform/render/components/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

using namespace platform;

namespace SmallGame {

Vec3 Manager::CellToWorldPos(Vec3Int cell) const {
    return Grid->CellToWorld(cell);
}

Vec3Int Manager::WorldToCellPos(Vec3 worldPos) const {
    const Vec3Int cell = Grid->WorldToCell(worldPos);
    return {cell.x, cell.y, 0};
}

Vec3 Manager::ScreenToWorldPos(Vec2 screenPos) const {
    return ScreenToWorldPos(*Camera3D, screenPos);
}

Vec3 Manager::ScreenToWorldPos(const Camera& camera, Vec2 screenPos) const {
    const Ray ray = camera.ScreenPointToRay(screenPos);
    return ray.At(Plane.DistanceAlong(ray).value_or(0));
}

Vec3 Manager::WorldToScreenPos(Vec3 worldPos) const {
    return Camera3D->WorldToScreenPoint(worldPos);
}

Vec3Int Manager::ScreenToCellPos(Vec2 screenPos) const {
    return WorldToCellPos(ScreenToWorldPos(screenPos));
}

Vec3 Manager::WorldToCanvasPos(const Object& canvas, Vec3 worldPos) const {
    const Vec3 local = (canvas ? *canvas : Canvas->Object()).ToLocal(worldPos);
    return {local.x, local.y, 0};
}

Vec3 Manager::CellToCanvasPos(Vec3Int cell) const {
    return WorldToCanvasPos(nullptr, CellToWorldPos(cell));
}

Vec2 Manager::WorldToOverlayPos(Vec3 worldPos, const UiRect& rectangle, const Camera& uiCamera) const {
    const Vec3 screenPos = uiCamera.ViewportToScreenPoint(Camera3D->WorldToViewportPoint(worldPos));
    return rectangle.ScreenToLocal(screenPos);
}

Vec3Int Manager::GetSize(int id) {
    const UnitType type = IsTower(id) ? UnitType::Tower : UnitType::Obstacle;
    const auto& sizes = m_world.UniqueData<LocationData>().unitSizes;
    const auto found = IsTower(id) || IsObstacle(id) ? sizes.find(type) : sizes.end();
    return found == sizes.end() ? Vec3Int(1) : glm::max(found->second, Vec3Int(1));
}

bool Manager::ForSizeCell(Vec3Int cell, Vec3Int size, const std::function<bool(Vec3Int)>& visit) {
    for (int i = 0; i < size.x; ++i) {
        for (int j = 0; j < size.y; ++j) {
            if (!visit({cell.x - i, cell.y - j, cell.z})) return false;
        }
    }
    return true;
}

Vec3 Manager::GetCenterPos(Vec3Int size, Vec3Int cell) {
    const Vec3 farCorner = CellToWorldPos(cell + Vec3Int(1, 1, 0));
    return farCorner - Vec3(size.x, 0, size.z) * Settings().girdSize / 2.0f;
}

bool Manager::TryRaycastTowerInfo(Vec2 screenPos, LayerMask layer, const Camera& camera,
                                  std::shared_ptr<UnitInfo>& unit) {
    unit = nullptr;
    const auto hit = Physics::Raycast(camera.ScreenPointToRay(screenPos), Physics::kUnlimited, layer);
    if (!hit) return false;
    const auto index = hit->Object->GetComponentInParent<Game::FUniversalPanel>();
    if (!index) {
        Log::Error("panel == null");
        return false;
    }
    unit = FindTransUnit(index->Object());
    if (!unit) Log::Info("未知物体:" + hit->Object->Name());
    return unit != nullptr;
}

Manager::Object Manager::HorizontalRaycast(Vec3 start, Vec3 end, LayerMask layer) {
    const auto hit = Physics::Raycast({start, Normalized(end - start)}, glm::distance(start, end), layer);
    return hit ? hit->Object : nullptr;
}

}  // namespace SmallGame
