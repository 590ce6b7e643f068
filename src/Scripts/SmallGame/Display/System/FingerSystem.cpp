/*
 * Follows a press from down to release and decides whether it is a tap or a drag. A drag that
 * starts on an own tower pulls a line and may ask for a road; any other drag leaves a trail and
 * may cut one. A tap selects a tower, links it to the selected one, or hits a delete icon.
 * FingerData holds the state of the press, while the tapped tower lives in the world's
 * FingerClickData and outlasts it. Reset closes each press and also runs before the next.
 */
#include "Scripts/SmallGame/Display/System/FingerSystem.h"

#include <utility>

#include "Scripts/SmallGame/Battle/IntentUnit/InputOrder.h"
#include "Scripts/SmallGame/Display/Manager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/components/Camera.h"
#include "platform/render/components/TrailRenderer.h"
#include "platform/ui/PointerRouter.h"

using namespace platform;

namespace SmallGame {
namespace {

// In pixels.
constexpr float kDragDistanceSquared = 10;
// Lifts the trail off the ground plane on which the pointer positions lie.
constexpr float kTrailHeight = 0.1f;
// Bridges the time until the simulation's road takes the drag line's place.
constexpr float kSentLineSeconds = 0.05f;

// The order matters: the road leads from the first tower to the second.
void SendLink(const UnitInfo& start, const UnitInfo& end) {
    InputOrder::Link(TowerIdOf(*start.info), TowerIdOf(*end.info));
}

void HideDragRings(const FingerData& finger) {
    if (finger.startTower) Manager::DisplayTowerSelect(finger.startTower->transform(), false);
    if (finger.endTower) Manager::DisplayTowerSelect(finger.endTower->transform(), false);
}

}  // namespace

void FingerSystem::OnUpdate(ObjE::IGroupEnumerable<FingerData> entitys) {
    for (const auto& finger : entitys) CheckFinger(*finger);
}

void FingerSystem::CheckFinger(FingerData& finger) {
    if (Input::PointerWentDown()) {
        // The last press may have been let go while the battle was paused, and so never have ended.
        Reset(World(), finger);
        finger.isClick = true;
        finger.isUI = IsUI();
        // isUI stays set until the release, so a press begun on the interface gives no order even
        // if the pointer slides off it.
        if (finger.isUI) return;
        finger.startClickScreenPos = Input::PointerPosition();
    }
    if (Input::PointerHeld() && finger.isClick && !finger.isUI) OnHold(finger);
    if (Input::PointerWentUp()) OnRelease(finger);
}

bool FingerSystem::IsUI() {
    return Battle().IsCheckUI && PointerRouter::IsPointerOverUi();
}

void FingerSystem::OnHold(FingerData& finger) {
    if (finger.isOnDrag) return OnDrag(finger);
    // Unscaled time, so the speed of the battle does not change how long a tap may last.
    finger.pressTime += Time::UnscaledDelta();
    const Vec2 moved = Input::PointerPosition() - finger.startClickScreenPos;
    // Holding too long or moving too far makes a drag. The distance is compared squared: a move of
    // (3, 1) pixels gives 10 and is still a tap, (3, 2) gives 13 and is a drag.
    if (finger.pressTime > finger.clickCheckTime || glm::dot(moved, moved) > kDragDistanceSquared) {
        finger.isOnDrag = true;
        InitOnDrag(finger);
    }
}

void FingerSystem::OnRelease(FingerData& finger) {
    // Drops the release of a press that began on the interface, and a release without a press
    // before it.
    if (std::exchange(finger.isUI, false) || !std::exchange(finger.isClick, false)) return;
    if (finger.isOnDrag) {
        OnEndDrag(finger);
    } else {
        OnClick(finger);
    }
    Reset(World(), finger);
}

void FingerSystem::Reset(ObjE::IObjWorld& world, FingerData& finger) {
    // Each pointer is emptied as its entity is destroyed, so a repeated Reset finds nothing left
    // to destroy.
    if (finger.dragLine) world.DestroyEntity(std::exchange(finger.dragLine, nullptr));
    if (finger.dragTrail) world.DestroyEntity(std::exchange(finger.dragTrail, nullptr));
    // The rings are found through the two towers, so this must come before they are forgotten.
    HideDragRings(finger);
    finger.startTower = finger.endTower = nullptr;
    finger.pressTime = 0;
    finger.startClickScreenPos = {};
    finger.isOnDrag = false;
}

void FingerSystem::InitOnDrag(FingerData& finger) {
    Manager& manager = Battle();
    // Looks where the press began, since the pointer may have left the tower by the time the press
    // counts as a drag.
    const std::shared_ptr<UnitInfo> tower = TowerAt(finger.startClickScreenPos);
    if (tower && Manager::IsCanSelect(tower->info->campID)) {
        finger.startTower = tower;
        finger.dragLine = manager.CreateLine(LineType::Drag, tower->info, nullptr, 1);
        Manager::PlaySoundByID("Sound/ClickTower");
        Manager::DoShake();
        Manager::DisplayTowerSelect(tower->transform(), true);
    } else {
        finger.dragTrail = manager.CreateFingerTrial(manager.ScreenToWorldPos(finger.startClickScreenPos) +
                                                     kUp * kTrailHeight);
        // Drops the points the trail already holds, so that it starts at the press.
        if (const auto trail = finger.dragTrail->transform()->GetComponentInChildren<TrailRenderer>())
            trail->Clear();
    }
    // A drag ends the selection made by a tap, so the next tap starts a new pair.
    manager.ClearClickTower();
}

void FingerSystem::OnDrag(FingerData& finger) {
    if (finger.startTower) {
        DealLineDrag(finger);
    } else {
        DealUnlineDrag(finger);
    }
}

void FingerSystem::DealLineDrag(FingerData& finger) {
    // The ring of the last frame goes out first; AimDragLine lights it again if the pointer is
    // still on a tower that may be linked.
    if (const auto snapped = std::exchange(finger.endTower, nullptr))
        Manager::DisplayTowerSelect(snapped->transform(), false);
    const int camp = finger.startTower->info->campID;
    // The start tower can change camp during the drag. The line then stays where it was last aimed
    // and is shown as not allowed.
    const bool isAllowed = Manager::IsCanSelect(camp) && AimDragLine(finger);
    Manager::ChangeLineDisplay(*finger.dragLine, 1);
    Manager::ChangeLineColor(*finger.dragLine, camp, !isAllowed);
}

bool FingerSystem::AimDragLine(FingerData& finger) {
    Manager& manager = Battle();
    const UnitData& start = *finger.startTower->info;
    LineInfo& line = *finger.dragLine;
    line.startPos = Manager::GetTowerCenterPos(*finger.startTower);
    // Set before the checks, so the line follows the pointer even where no road may go.
    line.endPos = manager.ScreenToWorldPos(Input::PointerPosition());
    if (Manager::IsLimitMaxLink(start)) return false;

    const std::shared_ptr<UnitInfo> tower = TowerAt(Input::PointerPosition());
    if (!tower)
        return !Manager::HorizontalRaycast(line.startPos, line.endPos, manager.Settings().SightMask());
    if (!manager.IsCanLink(start, *tower->info)) return false;

    // Snaps the line from the pointer to the middle of the tower.
    line.endPos = Manager::GetTowerCenterPos(*tower);
    finger.endTower = tower;
    Manager::DisplayTowerSelect(tower->transform(), true);
    return true;
}

void FingerSystem::DealUnlineDrag(const FingerData& finger) {
    finger.dragTrail->posD.pos = Battle().ScreenToWorldPos(Input::PointerPosition()) + kUp * kTrailHeight;
}

void FingerSystem::OnEndDrag(FingerData& finger) {
    if (finger.startTower) {
        DealLineEndDrag(finger);
    } else {
        DealUnlineEndDrag(finger);
    }
}

void FingerSystem::DealLineEndDrag(FingerData& finger) {
    const UnitInfo& start = *finger.startTower;
    // Checked again at the release, because the tower may have been taken since the drag began.
    if (!Manager::IsCanSelect(start.info->campID)) return Log::Info("起始塔被占领");
    // The release position decides, not the tower last snapped to, which may be a frame old.
    const std::shared_ptr<UnitInfo> end = TowerAt(Input::PointerPosition());
    if (!end || !Battle().IsCanLink(*start.info, *end->info)) return;

    Log::Info("发起链接");
    Manager::DoShake();
    SendLink(start, *end);
    // Taking the line out of the finger keeps the Reset that follows from destroying it; the
    // delayed call owns it and removes it 0.05 seconds later.
    Battle().CallLater(kSentLineSeconds, [this, line = std::exchange(finger.dragLine, nullptr)] {
        World().DestroyEntity(line);
    });
}

void FingerSystem::DealUnlineEndDrag(const FingerData& finger) {
    Manager& manager = Battle();
    const Vec3 from = manager.ScreenToWorldPos(finger.startClickScreenPos);
    const Vec3 to = manager.ScreenToWorldPos(Input::PointerPosition());
    // The swipe counts as the straight segment from press to release, whatever curve the finger
    // drew. There is one hit at most, so one swipe cuts no more than one road.
    const auto box = Manager::HorizontalRaycast(from, to, Layers::MaskOf(manager.Settings().lineLayer));
    if (const auto road = box ? manager.GetLineInfo(*box) : nullptr) BreakLine(*road);
}

void FingerSystem::OnClick(const FingerData& finger) {
    if (const auto tower = TowerAt(finger.startClickScreenPos)) {
        ClickTower(tower);
    } else {
        ClickGround();
    }
}

void FingerSystem::ClickTower(const std::shared_ptr<UnitInfo>& tower) {
    Manager& manager = Battle();
    std::shared_ptr<UnitInfo>& selected = World().UniqueData<FingerClickData>().clickTower;
    // The first tap needs a tower the player may select; the second may fall on any other tower.
    // Tapping the selected tower again changes nothing.
    if (selected == tower || (!selected && !Manager::IsCanSelect(tower->info->campID))) return;

    Manager::PlaySoundByID("Sound/ClickTower");
    if (selected) {
        // The selection ends even when the link is refused, so the player has to pick the first
        // tower anew.
        if (manager.IsCanLink(*selected->info, *tower->info)) SendLink(*selected, *tower);
        manager.ClearClickTower();
    } else {
        Manager::DisplayClickSelectTower(tower->transform(), true);
        manager.CreateSelfDeleteIcon(*tower);
        // Writes through the reference into FingerClickData, where the next tap finds it.
        selected = tower;
    }
}

void FingerSystem::ClickGround() {
    Manager& manager = Battle();
    const Ray ray = manager.Camera3D->ScreenPointToRay(Input::PointerPosition());
    if (const auto hit =
            Physics::Raycast(ray, Physics::kUnlimited, Layers::MaskOf(manager.Settings().delectLayer))) {
        for (const auto& icon : World().GetAllEntity<DelectLineData>()) {
            // The collider that was hit may sit on a child of the icon, so the test is for being
            // inside the icon's object.
            if (hit->Object->IsWithin(*icon->transform())) BreakLine(*icon->line);
        }
    }
    // Runs whether or not an icon was hit, so a tap beside the towers ends the selection.
    manager.ClearClickTower();
}

void FingerSystem::BreakLine(const LineInfo& road) {
    // Swipes and delete icons both pass here, so this one flag blocks both ways of cutting a road.
    if (Battle().IsForbidBreakLine) return;
    InputOrder::Break(TowerIdOf(*road.info.startTower), TowerIdOf(*road.info.endTower));
}

LayerMask FingerSystem::GetCombineLayer() {
    const SmallGameConfig& settings = Battle().Settings();
    // Joins the towers' own colliders with the enlarged ones, so a near miss still finds the
    // tower.
    return Layers::MaskOf(settings.towerLayer) | Layers::MaskOf(settings.bigBoxLayer);
}

// Gives null when no tower is found, which callers read as open ground.
std::shared_ptr<UnitInfo> FingerSystem::TowerAt(Vec2 screenPos) {
    std::shared_ptr<UnitInfo> tower;
    Battle().TryRaycastTowerInfo(screenPos, GetCombineLayer(), *Battle().Camera3D, tower);
    return tower;
}

Manager& FingerSystem::Battle() {
    return ManagerOf(World());
}

// Covers a finger removed in the middle of a drag, when no release comes to run Reset.
void DestroyFingerSystem::OnDestroy(const std::shared_ptr<FingerData>& finger) {
    HideDragRings(*finger);
}

}  // namespace SmallGame
