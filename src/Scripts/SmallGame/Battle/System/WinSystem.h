#pragma once

#include "Scripts/SmallGame/Battle/System/BaseSystem.h"

namespace SmallGame {

// Halts the battle once no opponent holds a tower, looking every tenth tick. The game's list leaves it out:
// there the display decides the end.
class WinSystem final : public BaseUpdateSystem {
public:
    using BaseUpdateSystem::BaseUpdateSystem;

    void Update() override;

private:
    int m_checkTick = 0;
};

}  // namespace SmallGame
