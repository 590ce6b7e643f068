#pragma once

#include <memory>

#include "Scripts/SmallGame/Battle/System/BaseSystem.h"

namespace SmallGame {

// Orders a road between two towers picked by chance, every seventh tick, for each camp whose controller has
// the random AI marker.
class RandomAISystem final : public BaseUpdateSystem {
public:
    explicit RandomAISystem(const std::shared_ptr<IContexHelp>& help);

    void Update() override;

private:
    GameGroup& m_group;
    int m_waitTick = -20;
};

}  // namespace SmallGame
