#pragma once

#include "Scripts/ObjjData/ObjSystem.h"
#include "Scripts/SmallGame/Display/Records/SkillData.h"

namespace SmallGame {

// Keeps a skill's marker under the finger and highlights the one tower, if any, that it would hit there.
// Lifting the finger ends the aim.
class FingerSkillSystem : public ObjE::UpdateSystem<SkillData> {
public:
    // What the marker is over, which gives it its colour.
    enum class SelectType { None, Enemy, Self };

    void OnUpdate(ObjE::IGroupEnumerable<SkillData> entitys) override;

private:
    void CheckFinger(const std::shared_ptr<SkillData>& marker);
    void Aim(SkillData& marker, platform::Vec3 point);
    std::shared_ptr<UnitInfo> TowerNear(platform::Vec3 point);
};

// Runs the cooldowns.
class UpdateActionSystem : public ObjE::UpdateSystem<SkillCoolDown> {
public:
    void OnUpdate(ObjE::IGroupEnumerable<SkillCoolDown> entitys) override;
};

// Ends the skill effects whose time is up.
class SkillEffectSystem : public ObjE::UpdateSystem<SkillEffectData> {
public:
    void OnUpdate(ObjE::IGroupEnumerable<SkillEffectData> entitys) override;
};

}  // namespace SmallGame
