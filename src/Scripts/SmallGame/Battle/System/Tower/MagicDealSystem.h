#pragma once

#include <memory>

#include "Scripts/SmallGame/Battle/System/BaseSystem.h"

namespace SmallGame {

// Ends the magic effects whose timers have run out. Of two overlapping timers the first ends the effect.
class MagicDealSystem final : public BaseUpdateSystem {
public:
    explicit MagicDealSystem(const std::shared_ptr<IContexHelp>& help);

    void Update() override;

private:
    GameGroup& m_group;
};

}  // namespace SmallGame
