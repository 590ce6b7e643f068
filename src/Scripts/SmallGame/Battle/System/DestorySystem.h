#pragma once

#include <memory>
#include <span>

#include "Scripts/SmallGame/Battle/System/BaseSystem.h"

namespace SmallGame {

// Removes the entities marked during the tick, with their views and side records.
class DestorySystem final : public BaseReactiveSystem {
public:
    explicit DestorySystem(const std::shared_ptr<IContexHelp>& help)
        : BaseReactiveSystem(help, GameMatcher::Destroy) {}

private:
    void Execute(std::span<GameEntity* const> entitys) override;
};

}  // namespace SmallGame
