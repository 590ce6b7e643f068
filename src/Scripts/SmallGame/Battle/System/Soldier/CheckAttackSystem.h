#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "Scripts/SmallGame/Battle/System/BaseSystem.h"
#include "platform/core/Math.h"

namespace SmallGame {

// Pairs off the soldiers of different camps that meet on a road, each for at most one duel a tick.
//
// The soldiers take their turns in the order of the battle's soldiers, and each fights the first free enemy
// in reach in the order of its road. Both orders show when three or more meet at once, so both are kept.
class CheckAttackSystem final : public BaseUpdateSystem {
public:
    explicit CheckAttackSystem(const std::shared_ptr<IContexHelp>& help);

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

    // A soldier that may fight in this tick, and the marchers of its road.
    struct Candidate {
        GameEntity* Entity;
        std::size_t Own;
        std::size_t RoadBegin;
        std::size_t RoadEnd;
    };

    // Notes the free soldiers of a road that have an enemy in reach.
    void Survey(const GameEntitySet& road);
    void PairOff(const Candidate& candidate);
    void StartDuel(GameEntity& first, GameEntity& second);

    GameGroup& m_group;
    // The free soldiers of the road being surveyed, in its order.
    std::vector<Marcher> m_road;
    // Those of every road where soldiers meet, a run for each road.
    std::vector<Marcher> m_marchers;
    std::vector<Candidate> m_candidates;
};

}  // namespace SmallGame
