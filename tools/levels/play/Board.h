#pragma once

#include <algorithm>
#include <vector>

#include "levels/Stage.h"

namespace levels {

// What a player sees of a running battle. Towers are named by their index in the survey.
struct Board {
    struct Tower {
        int Camp = kNeutral;
        int Kind = 0;
        int Level = 0;
        int RoadLimit = 0;
        std::vector<int> Roads;

        bool IsOwn() const { return Camp == kPlayer; }
        bool HasFreeRoad() const { return std::ssize(Roads) < RoadLimit; }
        bool LeadsTo(int tower) const { return std::ranges::count(Roads, tower) > 0; }
    };

    const Survey& Map;
    std::vector<Tower> Towers;

    int Count() const { return Map.Count(); }
    float Distance(int from, int to) const { return glm::distance(Map.Centers[from], Map.Centers[to]); }
};

// One gesture: a drag that lays a road, or a swipe that cuts it.
struct Order {
    enum class Action { Link, Cut };

    Action Does = Action::Link;
    int From = 0;
    int To = 0;
};

}  // namespace levels
