#pragma once

#include <memory>
#include <vector>

#include "Scripts/SmallGame/Core/EntitySysteam.h"

namespace SmallGame {

// The fixed-step driver of one battle: it turns the scaled frame time into ticks of its features.
class PlayFeature {
public:
    PlayFeature& AddFeature(std::unique_ptr<Varnel::Feature> ft);

    void Init();

    // Once a frame. It catches up a long frame in full; F1 halves the step and F2 doubles it.
    void Update();

    // One tick, whatever the time.
    void ServerFeatureUpdate();

    // Ends the battle and leaves a fresh context, blackboard and step for the next. The driver is empty
    // afterwards. Throws `std::logic_error` inside a tick, whose systems it would destroy as they run.
    void OnDestroy();

private:
    std::vector<std::unique_ptr<Varnel::Feature>> m_feature;
    // The seconds not yet simulated.
    float m_curTime = 0;
    bool m_isInTick = false;
};

}  // namespace SmallGame
