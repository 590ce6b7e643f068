#pragma once

#include "FrameWork/Runtime/Reward.h"

namespace Game {

// A mark on the bar of daily task points, with what claiming it pays.
struct TaskRewardStage {
    int Score = 0;
    Game::Reward Reward;

    bool operator==(const TaskRewardStage&) const = default;
};

}  // namespace Game
