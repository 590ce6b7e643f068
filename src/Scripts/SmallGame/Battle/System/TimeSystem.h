#pragma once

#include <memory>

#include "Scripts/SmallGame/Battle/System/BaseSystem.h"

namespace SmallGame {

// Makes the clock and advances it. It runs last, so that all systems of a tick read the same time.
class TimeSystem final : public BaseUpdateSystem {
public:
    explicit TimeSystem(const std::shared_ptr<IContexHelp>& help);

    void Update() override;
};

}  // namespace SmallGame
