#pragma once

#include "Scripts/SmallGame/Battle/System/BaseSystem.h"

namespace SmallGame {

// The AI that does nothing.
class AISystem final : public BaseUpdateSystem {
public:
    using BaseUpdateSystem::BaseUpdateSystem;

    void Update() override {}
};

}  // namespace SmallGame
