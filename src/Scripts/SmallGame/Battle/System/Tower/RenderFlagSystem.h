/*
 * Declares the reaction to changes of the flag component.
 */
#pragma once

#include <memory>
#include <span>

#include "Scripts/SmallGame/Battle/System/BaseSystem.h"

namespace SmallGame {

// Tells the display of each tower's new camp.
class RenderFlagSystem final : public BaseReactiveSystem {
public:
    explicit RenderFlagSystem(const std::shared_ptr<IContexHelp>& help)
        : BaseReactiveSystem(help, GameMatcher::FlagType) {}

private:
    void Execute(std::span<GameEntity* const> entitys) override;
    // Execute tells towers from other entities by their game type, so an entity without one is
    // turned away here.
    bool Filter(const GameEntity& entity) const override { return entity.GameTypeCom() != nullptr; }
};

}  // namespace SmallGame
