#pragma once

#include "Scripts/SmallGame/Battle/Tools/LayerIntent.h"

namespace SmallGame {

// A signal for an AI to take its turn. The battle's AIs count their own ticks instead.
struct AITickIntent : IIntentUnit {
    bool Trigger = false;
};

}  // namespace SmallGame
