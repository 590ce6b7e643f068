#pragma once

#include <string>

#include "Scripts/SmallGame/Battle/IntentUnit/IntentQueue.h"

namespace SmallGame {

// An order for, or a report on, the road from tower P1 to tower P2. The keys are those of InputOrder and
// OutputOrder.
struct TowerOrder {
    std::string Key;
    std::string P1;
    std::string P2;
    // The camp that must own P1 for the order to act; 0 for any.
    int Flag = 0;
};

// The orders on their way into the simulation.
class TowerOrderUnit : public IntentQueue<TowerOrder> {};

// The reports on their way to the display.
class OutTowerOrderUnit : public IntentQueue<TowerOrder> {};

}  // namespace SmallGame
