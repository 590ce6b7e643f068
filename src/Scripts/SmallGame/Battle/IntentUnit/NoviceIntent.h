#pragma once

#include "Scripts/SmallGame/Battle/Tools/LayerIntent.h"

namespace SmallGame {

// What makes a battle the tutorial.
struct NoviceIntent : IIntentUnit {
    // The tutorial's wave; 0 in an ordinary battle.
    int Level = 0;
    // The towers of the one road that may be laid.
    int P1 = 0;
    int P2 = 0;

    bool IsClamp() const { return P1 > 0; }
};

}  // namespace SmallGame
