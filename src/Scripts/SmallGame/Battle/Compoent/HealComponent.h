/*
 * Carries a health value, which GameEntity::SetHeal changes by attaching another filled component.
 */
#pragma once

#include "Scripts/SmallGame/Battle/Compoent/GameComponent.h"

namespace SmallGame {

// A soldier's health.
struct HealComponent final : GameComponent<ComponentType::Heal> {
    float CurHeal = 0;
};

using IHealCompoent = const HealComponent;

}  // namespace SmallGame
