#pragma once

#include <memory>

#include "Scripts/SmallGame/Battle/System/BaseSystem.h"

namespace SmallGame {

// Spends the soldiers that have arrived: they march on from a top-level tower of their camp, reinforce any
// other, and besiege or capture the rest.
class DealMoveEndSystem final : public BaseUpdateSystem {
public:
    explicit DealMoveEndSystem(const std::shared_ptr<IContexHelp>& help);

    void Update() override;

private:
    void Forward(GameEntity& soldier, const GameEntity& tower);
    void Reinforce(const GameEntity& soldier, GameEntity& tower);
    void Besiege(const GameEntity& soldier, GameEntity& tower);

    GameGroup& m_group;
};

}  // namespace SmallGame
