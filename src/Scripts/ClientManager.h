#pragma once

#include "Scripts/SmallGame/Display/SmallGameModule.h"

namespace Game {

// Holds the game's modules, each made on first use and kept for the whole run.
class ClientManager {
public:
    static SmallGameModule& SmallGame();
};

}  // namespace Game
