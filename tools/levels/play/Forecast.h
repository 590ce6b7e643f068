#pragma once

#include <array>
#include <vector>

#include "levels/play/Board.h"

namespace levels {

// The expert's rough guess at the next half minute, should the roads stay as they are. It treats soldiers
// as steady streams: opposing ones thin each other out, and what is left fills or drains a tower.
class Forecast {
public:
    explicit Forecast(const Board& board);

    // For the same towers with any roads: the levels that the player stands to gain, with a bonus for each
    // tower that would be taken and a penalty for each that would be lost.
    float Worth(const Board& board);

private:
    static constexpr int kMostRoads = 3;

    // A tower's rates at its present level. Amounts are in levels.
    struct Rates {
        // Soldiers a second on each road, by the number of roads.
        std::array<float, kMostRoads + 1> Stream{};
        float Growth = 0;
        // What one of its soldiers brings to a friend and takes from a foe.
        float Aid = 0;
        float Siege = 0;
        // The factor on what it loses to a soldier.
        float Frailty = 1;
        float Speed = 1;
        // How many soldiers of each tower one of its own is worth in a duel.
        std::vector<float> Edge;
    };

    // Levels a second.
    struct Flow {
        float Gain = 0;
        float LossToPlayer = 0;
        float LossToOthers = 0;
        // The seconds that the player's attackers need to arrive, weighted by `LossToPlayer`.
        float March = 0;
    };

    float StreamOf(const Board& board, int from) const;
    void AddRoad(const Board& board, int from, int to);
    float OwnWorth(const Board::Tower& tower, const Flow& flow) const;
    static float ForeignWorth(const Board::Tower& tower, const Flow& flow);

    int m_topLevel;
    std::vector<Rates> m_rates;
    std::vector<Flow> m_flows;
};

}  // namespace levels
