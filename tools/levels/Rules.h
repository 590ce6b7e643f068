#pragma once

#include <string>
#include <vector>

#include "levels/Layout.h"
#include "levels/Stage.h"

// What every level must satisfy before anybody plays it. Each function lists what is wrong, in words.
namespace levels {

using Faults = std::vector<std::string>;

// The units are valid and apart, every tower can be reached, and the rocks are in somebody's way.
Faults FieldFaults(Stage& stage, const Layout& layout);

// At full height, on any screen from 9:16 to 9:21, every tower and its overlay are in view, clear of the
// HUD, and no overlay covers another tower or overlay. As the level begins, no road between two towers in
// sight of each other is drawn over a third or its overlay.
Faults ScreenFaults(Stage& stage, const Layout& layout);

// The level has the towers and the lines of sight that its guidance expects, if it has one.
Faults GuidanceFaults(Stage& stage, const Layout& layout, int level);

// Whether the towers and rocks stand on the same cells, as they are or mirrored.
bool IsSameLayout(const Layout& a, const Layout& b);
// Whether most towers stand on the same cells.
bool LooksAlike(const Layout& a, const Layout& b);

}  // namespace levels
