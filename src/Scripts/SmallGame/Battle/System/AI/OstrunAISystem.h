#pragma once

#include <memory>

#include <tsl/ordered_map.h>

#include "Scripts/SmallGame/Battle/System/BaseSystem.h"

namespace SmallGame {

// The scored AI: keeps one core for each camp whose controller has the marker, and steps them all in every
// tick.
class OstrunAISystem final : public BaseUpdateSystem {
public:
    class IAICore {
    public:
        virtual ~IAICore() = default;

        virtual void Update() = 0;
    };

    explicit OstrunAISystem(const std::shared_ptr<IContexHelp>& help);

    void Update() override;

private:
    std::unique_ptr<IAICore> CreateCore(const GameEntity& controller) const;

    GameGroup& m_group;
    tsl::ordered_map<int, std::unique_ptr<IAICore>> mAICores;
};

}  // namespace SmallGame
