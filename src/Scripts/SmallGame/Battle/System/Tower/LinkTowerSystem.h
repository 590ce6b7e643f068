#pragma once

#include <memory>
#include <span>

#include "Scripts/SmallGame/Battle/System/BaseSystem.h"

namespace SmallGame {

// Checks the road requests and carries them out.
class LinkTowerSystem final : public BaseReactiveSystem {
public:
    explicit LinkTowerSystem(const std::shared_ptr<IContexHelp>& help)
        : BaseReactiveSystem(help, GameMatcher::SetLink) {}

private:
    void Execute(std::span<GameEntity* const> entitys) override;
    void Link(const SetLinkComponent& request);
};

}  // namespace SmallGame
