/*
 * Drives skills from aiming to their end. While the pointer is held, the marker is moved and its
 * `effectTower` list rebuilt; on release that list decides whether the skill is used, and the aim
 * ends either way. Cooldowns and running effects are separate entities, each polled once per
 * update and destroyed when it is over.
 */
#include "Scripts/SmallGame/Display/System/SkillSystems.h"

#include <array>

#include "FrameWork/Runtime/UI/FUniversalPanel.h"
#include "Scripts/SmallGame/Display/Manager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/components/SpriteRenderer.h"

using namespace platform;

namespace SmallGame {
namespace {

Color ColorOf(FingerSkillSystem::SelectType target) {
    switch (target) {
        case FingerSkillSystem::SelectType::Enemy:
            return Manager::kEnemyAimColor;
        case FingerSkillSystem::SelectType::Self:
            return Manager::kSelfAimColor;
        default:
            return {};
    }
}

}  // namespace

void FingerSkillSystem::OnUpdate(ObjE::IGroupEnumerable<SkillData> entitys) {
    for (const auto& marker : entitys) CheckFinger(marker);
}

void FingerSkillSystem::CheckFinger(const std::shared_ptr<SkillData>& marker) {
    Manager& manager = ManagerOf(World());
    // Aiming comes before the release check, so a release acts on the list left by the last held
    // frame. An empty list means no tower was hit, and the skill isn't used.
    if (Input::PointerHeld()) Aim(*marker, manager.ScreenToWorldPos(Input::PointerPosition()));
    if (!Input::PointerWentUp()) return;
    if (!marker->effectTower.empty()) {
        Log::Info("use skill");
        Manager::UseSkill(*marker);
    }
    manager.EndSkillAim(marker);
}

void FingerSkillSystem::Aim(SkillData& marker, Vec3 point) {
    // The old highlight goes off while `effectTower` still names its tower. Once the list is
    // cleared, the marker no longer tells which tower to reset.
    Manager::DisplayTowerSkillSelect(marker, false);
    marker.effectTower.clear();
    marker.transform()->SetPosition(point);

    SelectType target = SelectType::None;
    const std::shared_ptr<UnitInfo> tower = TowerNear(point);
    // A tower the skill can't affect counts as no target: the list stays empty and the marker gets
    // the default colour.
    if (tower && Manager::IsSkillEffectTarget(tower->info->campID, marker.type)) {
        marker.effectTower.push_back(tower);
        target = Manager::IsSelf(tower->info->campID) ? SelectType::Self : SelectType::Enemy;
    }
    marker.image->Tint = ColorOf(target);
    Manager::DisplayTowerSkillSelect(marker, true);
}

std::shared_ptr<UnitInfo> FingerSkillSystem::TowerNear(Vec3 point) {
    constexpr float kReach = 0.1f;

    Manager& manager = ManagerOf(World());
    std::array<Ref<Collider>, 1> nearest;
    // With no hit the array's entry stays unset, so `front()` may be read only past this check.
    if (Physics::OverlapSphere(point, kReach, Layers::MaskOf(manager.Settings().towerLayer), nearest) == 0)
        return nullptr;
    const SceneObject& body = nearest.front()->Object();
    const auto index = body.GetComponentInParent<Game::FUniversalPanel>();
    if (!index) return nullptr;
    std::shared_ptr<UnitInfo> tower = manager.FindTransUnit(index->Object());
    if (!tower) Log::Info("找不到塔：" + body.Name());
    return tower;
}

void UpdateActionSystem::OnUpdate(ObjE::IGroupEnumerable<SkillCoolDown> entitys) {
    for (const auto& coolDown : entitys) {
        // Asked before updating, so a cooldown that is over gets no further `updateHandler` call.
        if (coolDown->overHandler()) {
            World().DestroyEntity(coolDown);
        } else {
            coolDown->updateHandler();
        }
    }
}

void SkillEffectSystem::OnUpdate(ObjE::IGroupEnumerable<SkillEffectData> entitys) {
    for (const auto& effect : entitys) {
        effect->effectTime -= Time::Delta();
        // Exactly 0 still counts as running. With 0.3 left and frames of 0.2, the effect goes to
        // 0.1, then to -0.1, and ends on the second frame.
        if (effect->effectTime >= 0) continue;
        World().DestroyEntity(effect);
        for (const auto& handler : effect->overHandlers) handler();
    }
}

}  // namespace SmallGame
