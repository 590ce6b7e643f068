#pragma once

#include <vector>

#include "levels/play/Board.h"

namespace levels {

// A stand-in for a person. It sees only what the screen shows and casts no skills.
struct Player {
    // The next orders; it is asked again when all have been given.
    std::vector<Order> (*Decide)(const Board& board);
    float SecondsPerOrder;

    Player AtPace(float secondsPerOrder) const { return {Decide, secondsPerOrder}; }
};

// Takes the change of roads whose forecast is best.
std::vector<Order> DecideByForecast(const Board& board);
// Attacks the weakest tower in sight, and cuts a road once it has done its work.
std::vector<Order> DecideByRuleOfThumb(const Board& board);
// Drags from a blue tower to the nearest of another colour, as the first battle's tip says, and no more.
std::vector<Order> DecideByTip(const Board& board);

// The two reference players, by whom the levels are graded.
constexpr Player kExpert{DecideByForecast, 1};
constexpr Player kNovice{DecideByRuleOfThumb, 3};

constexpr Player kTipReader{DecideByTip, 5};
constexpr Player kIdler{[](const Board&) { return std::vector<Order>(); }, 60};

}  // namespace levels
