#pragma once

#include "Scripts/SmallGame/Battle/Compoent/GameComponent.h"

namespace SmallGame {

// Marks a soldier that is in a duel, or has fallen in one.
struct AttackStateComponent final : GameComponent<ComponentType::AttackState> {};

using IAttackStateComponent = const AttackStateComponent;

}  // namespace SmallGame
