#pragma once

#include <vector>

namespace levels {

// The levels before this one are drawn by hand.
constexpr int kFirstGenerated = 10;

enum class Family { Mirror, Pinwheel, Ring, Lanes, Gates, Siege, Lattice, FreeForAll };

// Who must be able to win a level.
enum class Grade {
    // The novice.
    Gentle,
    // Not the novice, but the expert even at a stroll.
    Firm,
    // The novice is wiped out, and the expert needs a long fight at a brisk pace.
    Hard
};

// What the campaign asks of one generated level.
struct Brief {
    int Level = 0;
    Family Shape = Family::Mirror;
    Grade Demand = Grade::Gentle;
    // A wish, which the family meets as nearly as its symmetry allows.
    int Towers = 0;
    int Opponents = 1;
    // How many kinds of tower appear.
    int Kinds = 1;
    // From 0 at the first generated level to 1 at the last; it rises fastest at the beginning.
    float Progress = 0;
    // The opponents' strength at the start, as a multiple of the player's.
    float Pressure = 1;
};

// The briefs from `kFirstGenerated` to the last level. Difficulty comes in waves of ten levels, each of
// which begins with a breather and ends on its hardest battle, and each wave stands higher than the last.
std::vector<Brief> PlanCampaign();

}  // namespace levels
