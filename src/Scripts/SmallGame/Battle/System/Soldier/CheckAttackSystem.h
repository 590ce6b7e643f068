#pragma once

#include <vector>

#include "Scripts/SmallGame/Battle/System/BaseSystem.h"
#include "platform/core/Math.h"

namespace SmallGame {

// Pairs off the soldiers of different camps that meet on a road, each for at most one duel a tick.
class CheckAttackSystem final : public BaseUpdateSystem {
public:
    using BaseUpdateSystem::BaseUpdateSystem;

    void Update() override;

    // Whether the entity is free for a duel.
    static bool IsStartCheck(const GameEntity& tp);
    // Whether two soldiers at these places have met.
    static bool CheckDis(platform::Vec3 p1, platform::Vec3 p2);

private:
    // What the search reads of a soldier, packed because it reads it once for every other soldier on the
    // road.
    struct Marcher {
        platform::Vec3 Pos;
        int Camp;
        GameEntity* Entity;
    };

    void PairOff(const GameEntitySet& road);
    void StartDuel(GameEntity& first, GameEntity& second);

    std::vector<Marcher> m_marchers;
};

}  // namespace SmallGame
