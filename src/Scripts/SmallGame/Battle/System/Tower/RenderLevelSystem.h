#pragma once

#include <memory>
#include <span>

#include "Scripts/SmallGame/Battle/System/BaseSystem.h"

namespace SmallGame {

// Tells the display of each tower's new level.
class RenderLevelSystem final : public BaseReactiveSystem {
public:
    explicit RenderLevelSystem(const std::shared_ptr<IContexHelp>& help)
        : BaseReactiveSystem(help, GameMatcher::Level) {}

private:
    void Execute(std::span<GameEntity* const> entitys) override;
};

}  // namespace SmallGame
