/*
 * Walks through a list of steps, one current index at a time. `TryNext` finds and shows a step,
 * which starts the timer; the manager's line, camp and level events then leave the step or adjust
 * its tip. When time runs out, the road is ordered on the player's behalf, and the resulting line
 * event moves the index on like a road of the player's own.
 */
#include "Scripts/SmallGame/Display/Tutorial/SmallGameGuidance.h"

#include <iterator>
#include <utility>

#include "FrameWork/Runtime/Resource/ResLoader.h"
#include "Scripts/SmallGame/Display/Manager.h"
#include "platform/core/Log.h"
#include "platform/core/text/NumberText.h"
#include "platform/render/components/Camera.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

using namespace platform;

namespace SmallGame {
namespace {

constexpr float kTipLineOpacity = 0.7f;
// In canvas units, which clears the tower's overlay.
constexpr float kAttackTipRise = 85;

Ref<SceneObject> CreateHidden(const std::string& path, const Ref<SceneObject>& parent) {
    Ref<SceneObject> object = Game::ResLoader::Create(path, parent);
    object->SetActive(false);
    return object;
}

}  // namespace

// Has to come before `SetData`, since adding a step dereferences the manager. The handlers added
// here stay until `Disponse` removes them.
void SmallGameGuidance::Init(Component& host, Manager& manager) {
    m_host = host;
    m_manager = manager;
    manager.LineCreateEvent.Add({this, &SmallGameGuidance::OnChangeLine});
    manager.TowerCampChangeEvent.Add({this, &SmallGameGuidance::OnTowerChange});
    manager.TowerLevelChangeEvent.Add({this, &SmallGameGuidance::OnTowerLevelChange});

    m_line.Attach(*CreateHidden("SmallGame/Prefab/Line", manager.LineRoot()));
    m_line.transform()->SetName("GameGuidance_Line");
    m_line.bgRen->Tint = Manager::GetCampColor(Manager::SelfCampID).WithAlpha(kTipLineOpacity);
    m_finger = CreateHidden("SmallGame/Prefab/Finger", manager.Canvas->Object());
    m_attTip = CreateHidden("SmallGame/Prefab/TipAttIcon", manager.Canvas->Object());
}

void SmallGameGuidance::Disponse() {
    // The manager is reset at the end, so a second call, or one without `Init`, does nothing.
    if (!m_manager) return;
    Log::Info("引导结束");
    StopAni();
    m_manager->LineCreateEvent.RemoveAllOf(*this);
    m_manager->TowerCampChangeEvent.RemoveAllOf(*this);
    m_manager->TowerLevelChangeEvent.RemoveAllOf(*this);
    // Objects that are already gone are skipped.
    for (const auto& object : {m_line.transform(), m_finger, m_attTip}) {
        if (object) object->Destroy();
    }
    m_manager = nullptr;
}

void SmallGameGuidance::SetData(const LevelGuidance& table) {
    curruntIndex = 0;
    m_isStop = false;
    m_times = 0;
    m_datas.clear();
    table.OnInit(*this);
}

void SmallGameGuidance::AddGuidance(GuidanceData step) {
    step.Init(*m_manager);
    m_datas.push_back(std::move(step));
}

const GuidanceData* SmallGameGuidance::CurrentStep() const {
    // With five steps, indices 0 to 4 give a step and 5 gives null, which `IsOver` reads as the
    // end. The pointer refers into `m_datas`, so it mustn't be kept across `AddGuidance` or
    // `SetData`.
    return curruntIndex < std::ssize(m_datas) ? &m_datas[curruntIndex] : nullptr;
}

void SmallGameGuidance::TryNext() {
    // Steps that fail their check are passed for good, as the index itself advances. From index 1,
    // if steps 1 and 2 fail and 3 applies, the index stays at 3.
    for (; !IsOver(); ++curruntIndex) {
        Log::Info("guianec:" + NumberText::Write(curruntIndex));
        if (CurrentStep()->Check()) return ShowGuidance(*CurrentStep());
    }
    StopAni();
}

void SmallGameGuidance::ChangeView() {
    if (!IsOver()) ShowGuidance(*CurrentStep());
}

void SmallGameGuidance::ShowGuidance(const GuidanceData& step) {
    step.DisplayLine(m_line);
    const auto target = step.Tower(step.EndID);
    // The tip marks a tower to attack, so a target that the player already holds gets only the
    // line.
    if (step.Tower(step.StartID) && target && !Manager::IsSelf(target->info->campID)) {
        DisplayAttTip(true);
        SetAttTipPos(*target);
    }
    // Only starts the timer. `m_times` is left alone, so showing the step again after a camera
    // move gives the player no extra time.
    m_isStart = true;
}

void SmallGameGuidance::UpdateTimer(float seconds) {
    if (!m_isStart) return;
    m_times += seconds;
    // At 5.9 seconds, a frame of 0.2 makes 6.1 and the road is ordered.
    if (m_times < kPatienceSeconds) return;
    m_times = 0;
    // Stops the timer so that the order goes out once per showing; `ShowGuidance` starts it again.
    // The index doesn't move here but in `OnChangeLine`, once the line exists.
    m_isStart = false;
    if (const GuidanceData* step = CurrentStep()) step->Link();
}

void SmallGameGuidance::StopAni() {
    Log::Info("停止引导");
    DisplayAttTip(false);
}

void SmallGameGuidance::EndAni() {
    // Makes `IsOver` true even with steps left, so later events and `TryNext` show nothing until
    // `SetData` clears it.
    m_isStop = true;
    StopAni();
}

void SmallGameGuidance::DisplayAttTip(bool isShow) {
    // `StopAni` also runs from `Disponse`, when the tip may not exist any more.
    if (m_attTip) m_attTip->SetActive(isShow);
}

void SmallGameGuidance::SetAttTipPos(const UnitInfo& tower) {
    // The rise is added after the conversion to canvas space, so the gap doesn't depend on the
    // camera. The position itself does, and must be computed again when the camera moves.
    const Vec2 top = GetPos(Manager::GetTowerTopPos(&tower), *m_manager->Canvas->GetComponent<UiRect>());
    m_attTip->SetLocalPosition({top.x, top.y + kAttackTipRise, 0});
}

Vec2 SmallGameGuidance::GetPos(Vec3 worldPos, const UiRect& rectangle) const {
    return m_manager->WorldToOverlayPos(worldPos, rectangle, *m_manager->Camera2D);
}

void SmallGameGuidance::LeaveStep() {
    // Hides the tip before moving on. The next step isn't shown here; that waits for `TryNext`.
    StopAni();
    ++curruntIndex;
}

void SmallGameGuidance::OnChangeLine(const LineData& road) {
    if (IsOver()) return;
    // Direction counts: for the step 2 to 4, a road from 4 to 2 changes nothing.
    if (road.startTower->ID == CurrentStep()->StartID && road.endTower->ID == CurrentStep()->EndID)
        LeaveStep();
}

void SmallGameGuidance::OnTowerChange(const UnitInfo& tower) {
    if (IsOver()) return;
    // A change of camp at the start tower ends the step. At the target it only switches the tip,
    // off when the player takes the tower and on when another camp does.
    if (tower.info->ID == CurrentStep()->StartID) {
        LeaveStep();
    } else if (tower.info->ID == CurrentStep()->EndID) {
        DisplayAttTip(!Manager::IsSelf(tower.info->campID));
    }
}

void SmallGameGuidance::OnTowerLevelChange(const UnitInfo& tower) {
    if (IsOver()) return;
    if (tower.info->ID == CurrentStep()->EndID) {
        // Places the tip again, as it sits relative to the tower's top.
        SetAttTipPos(tower);
    } else if (tower.info->ID == CurrentStep()->StartID && !CurrentStep()->IsCanLink()) {
        LeaveStep();
    }
}

}  // namespace SmallGame
