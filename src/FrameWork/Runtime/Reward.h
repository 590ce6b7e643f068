#pragma once

namespace Game {

// A count of one item.
struct Reward {
    static constexpr int kGold = 1;
    static constexpr int kEnergy = 2;
    static constexpr int kDiamond = 3;
    static constexpr int kTaskScore = 4;

    int Id = 0;
    int Num = 0;

    bool operator==(const Reward&) const = default;
};

}  // namespace Game
