#pragma once

#include <functional>

#include "Scripts/SmallGame/Battle/Entity/GameContex.h"

// The play of the random AI, which the scored AI's random mode shares with a generator of its own.

namespace SmallGame::RandomLinks {

// Gives a number from 0 up to, but not including, the bound.
using Draw = std::function<int(int bound)>;

// The first tower at or after a drawn place of the set, or null. The first place is twice as likely as
// another.
const GameEntity* RandomEntity(const GameEntitySet& entities, const Draw& draw);

// For the camp of each controller, orders a road from one of its towers to any tower, maybe the same.
void Order(GameContex& contex, const GameGroup& controllers, const Draw& draw);

}  // namespace SmallGame::RandomLinks
