#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "FrameWork/Runtime/UI/FUniversalPanel.h"
#include "Scripts/SmallGame/Display/Manager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Grid.h"
#include "platform/physics/Physics.h"
#include "platform/render/Screen.h"
#include "platform/render/components/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

using namespace platform;

namespace SmallGame {
namespace {

// A screen that needs the camera to back off more than this many times is left to show what it can.
constexpr int kFramingSteps = 12;
// A gliding camera closes this share of the way, 1 - 1/e, in this many seconds, and ends its glide this near.
constexpr float kFramingGlideSeconds = 0.12f;
constexpr float kFramingSnap = 0.002f;

std::vector<Vec3> CornersOf(const std::vector<std::shared_ptr<UnitInfo>>& towers) {
    std::vector<Vec3> corners;
    for (const auto& tower : towers) {
        const Ref<BoxCollider> box = tower->transform()->GetComponent<BoxCollider>();
        if (!box) continue;
        const auto own = box->WorldBox().Corners();
        corners.insert(corners.end(), own.begin(), own.end());
    }
    return corners;
}

Rect ScreenRectFrom(const Camera& camera, Vec3 eye, const std::vector<Vec3>& points) {
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max(std::numeric_limits<float>::lowest());
    for (const Vec3& point : points) {
        const Vec2 screen(camera.WorldToScreenPointFrom(eye, point));
        min = glm::min(min, screen);
        max = glm::max(max, screen);
    }
    return Rect::FromCorners(min, max);
}

// A screen pixel's worth of slack, so that what was framed within an area is found within it.
bool Holds(const Rect& area, const Rect& inner) {
    return glm::all(glm::greaterThanEqual(inner.Min(), area.Min() - 1.0f)) &&
           glm::all(glm::lessThanEqual(inner.Max(), area.Max() + 1.0f));
}

// How far the inner rectangle must move to lie within the area; one too large for it is centred.
float SlideInto(float min, float size, float areaMin, float areaSize) {
    if (size >= areaSize) return areaMin + (areaSize - size) / 2 - min;
    return std::clamp(min, areaMin, areaMin + areaSize - size) - min;
}

}  // namespace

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

std::optional<Vec3> Manager::EyeFramingTowersWithin(const Rect& area) {
    const std::vector<Vec3> corners = CornersOf(GetTowers());
    if (!Camera3D || area.IsEmpty() || corners.empty()) return std::nullopt;
    Vec3 middle(0);
    for (const Vec3& corner : corners) middle += corner;
    middle /= static_cast<float>(corners.size());
    const Quat turn = Camera3D->Object().Rotation();
    Vec3 eye = CameraHome;
    // Backing off about the middle shrinks the picture of the towers only roughly, for the nearer ones shrink
    // faster, so each step measures again.
    for (int step = 0; step < kFramingSteps; ++step) {
        Rect seen = ScreenRectFrom(*Camera3D, eye, corners);
        if (Holds(area, seen)) break;
        eye = middle + (eye - middle) * std::max({seen.width / area.width, seen.height / area.height, 1.0f});
        seen = ScreenRectFrom(*Camera3D, eye, corners);
        const Vec2 slide(SlideInto(seen.x, seen.width, area.x, area.width),
                         SlideInto(seen.y, seen.height, area.y, area.height));
        const float depth = (glm::inverse(turn) * (middle - eye)).z;
        const float unitsPerPixel = Camera3D->ViewSizeAt(depth).y / Camera3D->PixelSize().y;
        eye -= turn * Vec3(slide * unitsPerPixel, 0);
    }
    return eye;
}

void Manager::FrameTowersWithin(const Rect& area) {
    const std::optional<Vec3> target = EyeFramingTowersWithin(area);
    if (!target) return;
    const Vec3 eye = Camera3D->Object().Position();
    if (std::exchange(FramedArea, area) != area) AreaFramedSince = Time::FrameCount();
    Vec3 next = *target;
    if (std::exchange(FramedScreenSize, Screen::Size()) == Screen::Size()) {
        // A glide is seen from its start. The first picture of the screen that asks for a new area shows the
        // camera where it was, and the time of the frame after it went on building that screen and showing
        // that picture, which can take a tenth of a second; so the camera sets out only in the frame after
        // that. The battle's speed does not hurry it.
        const bool isSettingOut = Time::FrameCount() - AreaFramedSince <= 1;
        const float seconds = isSettingOut ? 0 : Time::UnscaledDelta();
        next = glm::mix(eye, *target, 1 - std::exp(-seconds / kFramingGlideSeconds));
        if (glm::distance(next, *target) < kFramingSnap) next = *target;
    }
    if (eye != next) Camera3D->Object().SetPosition(next);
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
