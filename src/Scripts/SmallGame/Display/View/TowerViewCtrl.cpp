/*
 * Shows a tower's camp, level and state on its model. The renderers collected on loading are
 * shared by the camp, frost and highlight methods, whereas a level change works on the named
 * children instead: it shows floors, moves the top piece and then refits the collider. A missing
 * child or component is logged, and the steps after it are skipped.
 */
#include "Scripts/SmallGame/Display/View/TowerViewCtrl.h"

#include <algorithm>
#include <cmath>

#include "Scripts/SmallGame/Display/NamedChildren.h"
#include "Scripts/SmallGame/Display/Records/UnitInfo.h"
#include "platform/core/Log.h"
#include "platform/core/text/NumberText.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/components/Renderer.h"

using namespace platform;

namespace SmallGame {
namespace {

constexpr int kMostFloorsShown = 5;
constexpr float kFloorHeight = 0.05f;
constexpr float kTopOnOneFloor = 0.2f;

}  // namespace

void TowerViewCtrl::Describe(TypeBuilder<TowerViewCtrl>& type) {
    type.Field("BlueMat", &TowerViewCtrl::BlueMat)
        .Field("GreenMat", &TowerViewCtrl::GreenMat)
        .Field("RedMat", &TowerViewCtrl::RedMat)
        .Field("YellowMat", &TowerViewCtrl::YellowMat)
        .Field("GreyMat", &TowerViewCtrl::GreyMat)
        .Field("PinkMat", &TowerViewCtrl::PinkMat);
}

const UnitLook::Renderers& TowerViewCtrl::GetTowerRenders(const Ref<SceneObject>& go) {
    if (go) _Renders = UnitLook::RenderersOf(go);
    return _Renders;
}

void TowerViewCtrl::ChangeTowerCamp(CampType camp) {
    if (camp == _CampType) return;
    _CampType = camp;
    for (const auto& renderer : _Renders) renderer->SetMaterial(MaterialOf(camp));
}

void TowerViewCtrl::ChangeTowerLevel(int level) {
    _Level = level;
    // Levels 0 to 9 give floor 0, which passes the check and shows no floors. Level 69 gives 6 and
    // passes, level 70 gives 7 and is refused.
    const int floor = GetFloorLevel(level);
    if (floor < 0 || floor > kHighestFloor) return Log::Info("等级错误：" + NumberText::Write(level));

    const auto index = GetComponent<Game::FUniversalPanel>();
    if (!index) return Log::Info("FUniversalPanel is null");
    if (!index->IsHave("F_Floor")) return Log::Info("F_Floor is null");
    // Floor 6 is valid but looks like floor 5.
    const int floors = std::min(floor, kMostFloorsShown);
    ShowFloors(floors);

    if (!index->IsHave("F_Top")) return Log::Info("顶坐未找到");
    // Level 25 shows 2 floors and puts the top at 1 * 0.05 + 0.2 = 0.25; level 60 shows 5 and puts
    // it at 0.4.
    const float topHeight = static_cast<float>(floors - 1) * kFloorHeight + kTopOnOneFloor;
    index->GetFObject("F_Top")->SetLocalPosition({0, topHeight, 0});
    // Done last, so that it measures the tower with its top already moved.
    FitCollider();
}

void TowerViewCtrl::TowerFrozen(bool isFrozen) {
    UnitLook::SetFrozen(_Renders, isFrozen);
}

void TowerViewCtrl::TowerHighLight(const UnitInfo& tower, bool isHigh, Color color) {
    // Collects the renderers anew, and `_Renders` keeps that set, so later camp and frost changes
    // apply to it as well.
    UnitLook::SetHighlight(GetTowerRenders(tower.transform()), isHigh ? color : Color{});
}

std::shared_ptr<Material> TowerViewCtrl::MaterialOf(CampType camp) const {
    switch (camp) {
        case CampType::None:
            return GreyMat;
        case CampType::Blue:
            return BlueMat;
        case CampType::Red:
            return RedMat;
        case CampType::Green:
            return GreenMat;
        case CampType::Yellow:
            return YellowMat;
        case CampType::Pink:
            return PinkMat;
    }
    // Reached only by a value that is none of the camps above.
    return nullptr;
}

void TowerViewCtrl::ShowFloors(int floors) {
    const Ref<SceneObject> holder = NamedChild(Object(), "F_Floor");
    // Goes by child order, so the floors must be listed from the bottom up. With `floors` at 2,
    // children 0 and 1 are shown and the rest hidden.
    for (int i = 0; i < holder->ChildCount(); ++i) holder->Child(i).SetActive(i < floors);
}

void TowerViewCtrl::FitCollider() {
    const auto box = Object().GetComponentInChildren<BoxCollider>();
    if (!box) return Log::Info("防御塔没有碰撞体");
    const float top = NamedChild(Object(), "F_IconPos")->Position().y;
    const float base = NamedChild(Object(), "F_Base")->Position().y;
    box->Size.y = std::abs(top - base);
    // Half the height as centre puts the box's lower face at local height 0: a height of 1.2 gives
    // a centre of 0.6.
    box->Center.y = box->Size.y * 0.5f;
}

}  // namespace SmallGame
