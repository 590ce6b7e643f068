#pragma once

#include <memory>

#include "Scripts/SmallGame/Battle/System/BaseSystem.h"

namespace SmallGame {

// Moves each soldier one step, and notes those that reach the end of their leg or step past it.
class MoveTargetSystem final : public BaseUpdateSystem {
public:
    explicit MoveTargetSystem(const std::shared_ptr<IContexHelp>& help);

    void Update() override;

private:
    GameGroup& m_group;
};

}  // namespace SmallGame
