#pragma once

#include "Scripts/SmallGame/Battle/System/AI/OstrunAICore.h"

namespace SmallGame {

// The variant of the scored core. It always reacts in two ticks, prefers weak neutral towers, attacks more
// readily from the top level, and feeds top-level towers that pass soldiers on.
class OstrunAICoreEx final : public OstrunAICore {
public:
    OstrunAICoreEx(IContexHelp& help, int type, const GameGroup& group, float /*dp*/)
        : OstrunAICore(kMaxFrame, help, type, group) {}

private:
    static constexpr int kMaxFrame = 2;

    float GetRoadBias(GameContex& contex, const GameEntity& tower, const GameEntity& target) const override;
};

}  // namespace SmallGame
