#pragma once

#include <memory>
#include <span>

#include "Scripts/SmallGame/Battle/System/BaseSystem.h"

namespace SmallGame {

// Fights the requested duels. A duel is one exchange of blows, and a soldier that falls still strikes back.
class DealBattleSystem final : public BaseReactiveSystem {
public:
    explicit DealBattleSystem(const std::shared_ptr<IContexHelp>& help)
        : BaseReactiveSystem(help, GameMatcher::BattlePk) {}

private:
    void Execute(std::span<GameEntity* const> entitys) override;
};

}  // namespace SmallGame
