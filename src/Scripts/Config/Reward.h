#pragma once

namespace Game {

// A number of one item.
struct Reward {
    static constexpr int kGold = 1;
    static constexpr int kEnergy = 2;
    static constexpr int kDiamond = 3;
    static constexpr int kTaskScore = 4;

    int Id = 0;
    int Num = 0;

    bool operator==(const Reward&) const = default;
};

// A mark on the bar of daily task points, with what claiming it pays.
struct TaskRewardStage {
    int Score = 0;
    Game::Reward Reward;

    bool operator==(const TaskRewardStage&) const = default;
};

}  // namespace Game
