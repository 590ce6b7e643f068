#pragma once

#include <memory>
#include <span>

#include "Scripts/SmallGame/Battle/System/BaseSystem.h"

namespace SmallGame {

// Gives every new soldier its view. It runs in the simulation's tick, not in the display world.
class CreateRenderSystem final : public BaseReactiveSystem {
public:
    explicit CreateRenderSystem(const std::shared_ptr<IContexHelp>& help)
        : BaseReactiveSystem(help, GameMatcher::GameType) {}

private:
    bool Filter(const GameEntity& entity) const override { return entity.PosCom() && entity.DirCom(); }
    void Execute(std::span<GameEntity* const> entitys) override;
};

}  // namespace SmallGame
