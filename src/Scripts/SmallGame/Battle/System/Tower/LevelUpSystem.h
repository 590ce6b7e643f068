#pragma once

#include <memory>

#include "Scripts/SmallGame/Battle/System/BaseSystem.h"

namespace SmallGame {

// Turns each tower's experience into levels, or into its capture.
class LevelUpSystem final : public BaseUpdateSystem {
public:
    explicit LevelUpSystem(const std::shared_ptr<IContexHelp>& help);

    void Update() override;

private:
    GameGroup& m_group;
};

}  // namespace SmallGame
