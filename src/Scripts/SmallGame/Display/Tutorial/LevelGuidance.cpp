/*
 * Lists the roads that the guidance suggests in the first two levels. Order matters: the runner
 * takes the first step that applies and doesn't return to those it passed over.
 */
#include "Scripts/SmallGame/Display/Tutorial/LevelGuidance.h"

#include <optional>

#include "Scripts/SmallGame/Display/Manager.h"
#include "Scripts/SmallGame/Display/Tutorial/SmallGameGuidance.h"

namespace SmallGame {
namespace {

struct Road {
    int Start;
    int End;
};

// A step applies while the player holds its start tower and has not laid its road.
GuidanceData Step(Road road, std::optional<Road> after = {}) {
    GuidanceData step;
    step.AddGuidanceLine(road.Start, road.End);
    step.AddAndCamp(road.Start, Manager::SelfCampID);
    step.AddNotLine(road.Start, road.End);
    // The earlier road must still be there when the step is checked; having been laid once isn't
    // enough.
    if (after) step.AddAndLine(after->Start, after->End);
    return step;
}

}  // namespace

void Level1Guidance::OnInit(SmallGameGuidance& runner) const {
    runner.AddGuidance(Step({2, 4}));
    // Applies while the player holds tower 1, road 1 to 3 is absent and road 2 to 4 exists. If 2
    // to 4 is missing, the runner moves on to the next step.
    runner.AddGuidance(Step({1, 3}, Road{2, 4}));
    runner.AddGuidance(Step({1, 2}, Road{1, 3}));
    runner.AddGuidance(Step({2, 3}, Road{2, 4}));
    runner.AddGuidance(Step({3, 4}));
}

void Level2Guidance::OnInit(SmallGameGuidance& runner) const {
    for (const Road road : {Road{1, 2}, {1, 3}, {1, 4}, {2, 5}, {4, 5}, {3, 5}})
        runner.AddGuidance(Step(road));
}

}  // namespace SmallGame
