#pragma once

#include "Scripts/SmallGame/Battle/Compoent/GameComponent.h"

namespace SmallGame {

// Marks the controller of a camp that the scored AI plays. UseAI 1 chooses the variant core.
struct OstrunAIComponent final : GameComponent<ComponentType::OstrunAI> {
    int UseAI = 0;
};

using IOstrunAIComponent = const OstrunAIComponent;

}  // namespace SmallGame
