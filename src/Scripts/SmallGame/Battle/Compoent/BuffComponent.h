#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "Scripts/SmallGame/Battle/Compoent/GameComponent.h"

namespace SmallGame {

enum class SgBuffType { Frozen, CreateSpeed, GrowUpSpeed, Defense };

constexpr const char* NameOf(SgBuffType type) {
    return std::array{"Frozen", "CreateSpeed", "GrowUpSpeed", "Defense"}.at(static_cast<std::size_t>(type));
}

// The timer of a magic effect on the tower Target. Tick is the effect's last tick.
struct BuffComponent final : GameComponent<ComponentType::Buff> {
    SgBuffType BuffType = SgBuffType::Frozen;
    std::string Target;
    int Tick = 0;
};

using IBuffComponent = const BuffComponent;

}  // namespace SmallGame
