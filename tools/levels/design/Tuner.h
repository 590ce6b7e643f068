#pragma once

#include <map>
#include <vector>

#include "levels/Layout.h"
#include "levels/Stage.h"
#include "levels/design/Campaign.h"

namespace levels {

// The generator's seed for each level.
using Seeds = std::map<int, int>;

// Finds for each brief the first seed, from the given one on, whose level keeps the rules, differs from the
// others and plays as the brief demands. So a level that is still good stays as it is. A level whose brief
// cannot be met is left without a seed.
Seeds Tune(Stage& stage, const std::vector<Layout>& opening, std::vector<Brief> briefs, Seeds seeds);

}  // namespace levels
