#pragma once

#include <memory>

#include "Scripts/SmallGame/Battle/System/BaseSystem.h"

namespace SmallGame {

// Lets each tower with roads make a soldier when one is due, for each of its roads in turn.
class CreateSoldierSystem final : public BaseUpdateSystem {
public:
    explicit CreateSoldierSystem(const std::shared_ptr<IContexHelp>& help);

    void Update() override;

private:
    GameGroup& m_group;
};

}  // namespace SmallGame
