#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/SmallGame/Display/Records/UnitID.h"
#include "Scripts/SmallGame/Display/Records/UnitInfo.h"
#include "platform/core/Delegate.h"

namespace platform {
class SpriteRenderer;
}

namespace SmallGame {

enum class SkillID { StopAction = 101, AddSpeed, LevelUp, LevelDown, AddDefense };

// Whose towers a skill may be cast on.
enum class SkillEffectType { None, All, Self, Enemy, EnemyAndNuture };

// The marker of a skill that is being aimed.
struct SkillData : ObjE::Implements<ITransEntity> {
    // The size at which the marker's template is drawn.
    static constexpr float kStandardSize = 3;

    int infoID() const override { return UnitID::TowerSkill; }

    // The skill's place in the bar.
    int skillIndex = 0;
    float baseCell = 0;
    platform::Ref<platform::SpriteRenderer> image;
    SkillEffectType type = SkillEffectType::None;
    float size = kStandardSize;
    // The towers now aimed at.
    std::vector<std::shared_ptr<UnitInfo>> effectTower;
};

// What a cast skill shows on one tower while it lasts.
struct SkillEffectData : ObjE::Implements<ITransEntity> {
    int infoID() const override { return UnitID::SkillEffect; }

    // Seconds left.
    float effectTime = 0;
    SkillID skillID{};
    std::string towerID;
    // Run when the time is up, not when the effect is cut short.
    std::vector<platform::Delegate<>> overHandlers;
};

// Runs `updateHandler` every frame until `overHandler` answers true.
struct SkillCoolDown {
    std::function<void()> updateHandler;
    std::function<bool()> overHandler;
};

struct UniqueSkillData {
    // Falls by the price of each cast beyond the free ones. The player's gold is not charged.
    std::int64_t gold = 0;
};

}  // namespace SmallGame
