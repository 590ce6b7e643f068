/*
 * Handles what the player sees and does around a tower: rings, road-deleting icons, highlights,
 * skill aims and the colliders that are switched for focus. Selection lives in FingerClickData,
 * and each icon and its road point at each other so that either can find its partner. A skill aim
 * is a SkillData entity whose effectTower list names the highlighted towers; ending it raises an
 * event first and destroys the marker after. Camp tests such as IsCanSelect decide which towers
 * and roads react to the player.
 */
#include "FrameWork/Runtime/Event/EventManger.h"
#include "FrameWork/Runtime/Event/Events.h"
#include "Scripts/SmallGame/Battle/System/CreateInitSystem.h"
#include "Scripts/SmallGame/Display/Manager.h"
#include "Scripts/SmallGame/Display/NamedChildren.h"
#include "Scripts/SmallGame/Display/View/SmallGameInfoCanvas.h"
#include "Scripts/SmallGame/Display/View/TowerViewCtrl.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/components/SpriteRenderer.h"

using namespace platform;

namespace SmallGame {
namespace {

constexpr float kDeleteIconHeight = 0.02f;

// A missing tower is passed over in silence, while a tower without a panel is logged.
void ShowRing(const Ref<SceneObject>& tower, const std::string& ring, bool isShow) {
    if (!tower) return;
    const auto index = tower->GetComponent<Game::FUniversalPanel>();
    if (!index) return Log::Info("panel is null");
    index->GetFObject(ring)->SetActive(isShow);
}

// Without the skill effects hung on the tower, which would carry its look back into the pool.
UnitLook::Renderers BodyOf(const Ref<SceneObject>& tower) {
    // The view gives its own list of renderers; an object without a view falls back to those found
    // on the object.
    const auto* view = tower ? tower->FindComponent<TowerViewCtrl>() : nullptr;
    return view ? view->Renders() : Manager::GetTowerRenders(tower);
}

}  // namespace

bool Manager::IsCanSelect(int campId) {
    // With all lines open, towers of any camp but the neutral one can be selected, otherwise only
    // the player's own. CreateTowerLink uses the same test to decide which roads get a sound and a
    // collider.
    return CreateInitSystem::IsOpenAllLine() ? !IsNeutral(campId) : IsSelf(campId);
}

void Manager::DisplayTowerSelect(const Object& tower, bool isSelect) {
    // GetTowerCenterPos reads its position from this same child, so moving F_Select also moves the
    // ends of roads and the place of effects.
    ShowRing(tower, "F_Select", isSelect);
}

void Manager::DisplayClickSelectTower(const Object& tower, bool isShow) {
    ShowRing(tower, "F_Click", isShow);
}

void Manager::CreateSelfDeleteIcon(const UnitInfo& tower) {
    // The count must be tested before the loop, because links.at throws for a tower that has no
    // entry. The count is 0 both for a missing entry and for one whose roads are all gone.
    if (!IsCanSelect(tower.info->campID) || IsForbidBreakLine || GetAlreadyLineCount(*tower.info) == 0)
        return;
    for (const auto& [end, line] : m_world.UniqueData<AlreadyLinkData>().links.at(tower.info.get())) {
        auto icon = std::make_shared<DelectLineData>();
        icon->line = line;
        // Halfway between the two towers, even while the road is shown only to the middle: for
        // towers at x = 0 and x = 4 the icon stands at x = 2, raised by 0.02.
        icon->centerPos = glm::mix(GetTowerCenterPos(tower), GetTowerCenterPos(line->info.endTower), 0.5f) +
                          kUp * kDeleteIconHeight;
        // Through this link RemoveTowerLink finds the icon and destroys it along with the road.
        line->delectData = icon;
        m_world.CreateEntity(icon);
    }
}

void Manager::ClearAllDelect() {
    for (const auto& icon : m_world.GetAllEntity<DelectLineData>()) {
        // The road lives on after its icon, so its link is cleared before the icon goes.
        icon->line->delectData.reset();
        m_world.DestroyEntity(icon);
    }
}

void Manager::ClearClickTower() {
    ClearAllDelect();
    if (const auto selected = std::exchange(m_world.UniqueData<FingerClickData>().clickTower, nullptr)) {
        DisplayClickSelectTower(selected->transform(), false);
    }
}

std::shared_ptr<FingerTrailInfo> Manager::CreateFingerTrial(Vec3 startPos) {
    auto trail = std::make_shared<FingerTrailInfo>();
    trail->SetTransform(InstantiateObject(UnitID::FingerTrail, LineRoot(), 0));
    trail->transform()->SetPosition(startPos);
    // The record and the object start from the same point.
    trail->posD.pos = startPos;
    m_world.CreateEntity(trail);
    return trail;
}

int Manager::GetCurrentDragTowerID() {
    std::shared_ptr<FingerData> finger;
    if (!m_world.TryGetFirstEntity(finger) || !finger->dragLine || !finger->dragLine->info.startTower)
        return 0;
    return finger->dragLine->info.startTower->ID;
}

UnitLook::Renderers Manager::GetTowerRenders(const Object& go) {
    return UnitLook::RenderersOf(go);
}

void Manager::TowerFrozen(const Object& go, bool isFrozen) {
    UnitLook::SetFrozen(BodyOf(go), isFrozen);
}

void Manager::TowerHighLight(const UnitInfo& tower, bool isHigh) {
    const Color aimed = IsSelf(tower.info->campID) ? kSelfAimColor : kEnemyAimColor;
    // Switching the highlight off is done by passing the default colour.
    UnitLook::SetHighlight(BodyOf(tower.transform()), isHigh ? aimed : Color{});
}

bool Manager::IsSkillEffectTarget(int campID, SkillEffectType skillType) {
    switch (skillType) {
        case SkillEffectType::All:
            return true;
        case SkillEffectType::Self:
            return IsSelf(campID);
        case SkillEffectType::Enemy:
            // Goes by the number of the camp: only those above SelfCampID are enemies here, while
            // the next case takes each camp that is not the player's, whatever its number.
            return campID > SelfCampID;
        case SkillEffectType::EnemyAndNuture:
            return !IsSelf(campID);
        default:
            return false;
    }
}

void Manager::CreateSkill(SkillEffectType type, int skillIndex) {
    auto marker = std::make_shared<SkillData>();
    marker->skillIndex = skillIndex;
    marker->type = type;
    marker->SetTransform(InstantiateObject(UnitID::TowerSkill, nullptr, 0));
    // The prefab is drawn for kStandardSize, so a marker of that size keeps a scale of 1 and one
    // twice as large gets 2.
    marker->transform()->SetLocalScale(Vec3(marker->size / SkillData::kStandardSize));
    marker->image = marker->transform()->GetComponentInChildren<SpriteRenderer>();
    m_world.CreateEntity(marker);
}

void Manager::DisplayTowerSkillSelect(const SkillData& data, bool isShow) {
    for (const auto& tower : data.effectTower) TowerHighLight(*tower, isShow);
}

void Manager::EndSkillAim(const std::shared_ptr<SkillData>& marker) {
    // The event goes out while the marker is still in the world, so handlers can read its skill
    // and its towers.
    Game::EventManger::Instance().Excute(Game::UseSkillDragEvent{.skillData = marker});
    m_world.DestroyEntity(marker);
}

// An aim that ends on no tower casts nothing, and gives the player back the bar and the speed.
void Manager::CancelSkillAim() {
    for (const auto& marker : m_world.GetAllEntity<SkillData>()) {
        // The highlights are found through effectTower, so they must be switched off before the
        // list is emptied. The empty list is then what the event's handlers see.
        DisplayTowerSkillSelect(*marker, false);
        marker->effectTower.clear();
        EndSkillAim(marker);
    }
}

void Manager::RebuildTowerLevelIcon() {
    // Without an overlay there is nothing to refresh, and the call has no effect.
    if (const auto& overlay = m_world.UniqueData<Helper>().infoCanvas) overlay->RefreshAll();
}

void Manager::ShowIcon(bool isShow) {
    if (const auto& overlay = m_world.UniqueData<Helper>().infoCanvas) overlay->ShowIcon(isShow);
}

int Manager::GetIconCount(int level) {
    // Levels up to 9 give one icon, 10 to 29 give two, and 30 and above give three.
    if (level < 10) return 1;
    return level < 30 ? 2 : 3;
}

void Manager::EnabelTowerBox(const Object& tower, bool isEnable) {
    if (!tower) return;
    for (const auto& box : tower->GetComponentsInChildren<BoxCollider>()) box->SetEnabled(isEnable);
}

void Manager::FocusOnTower(const std::string& towerID) {
    // Each tower is set, not just the chosen one, so moving the focus needs no clearing in
    // between. An ID that matches no tower switches all of them off until ClearFocusOnTower.
    for (const auto& [id, tower] : m_world.UniqueData<LocationData>().towerIds)
        EnabelTowerBox(tower->transform(), id == towerID);
}

void Manager::ClearFocusOnTower() {
    for (const auto& [id, tower] : m_world.UniqueData<LocationData>().towerIds)
        EnabelTowerBox(tower->transform(), true);
}

int Manager::GetTowerLevel(const std::string& towerID) {
    const auto tower = GetTowerInfoByID(towerID);
    // An unknown ID gives level 0 and is logged by GetTowerInfoByID.
    return tower ? tower->info->level : 0;
}

bool Manager::IsSelfTower(const std::string& towerID) {
    const auto tower = GetTowerInfoByID(towerID);
    return tower && IsSelf(tower->info->campID);
}

}  // namespace SmallGame
