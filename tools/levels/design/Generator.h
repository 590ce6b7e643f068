#pragma once

#include "levels/Layout.h"
#include "levels/design/Campaign.h"

namespace levels {

// One of the endless candidates for a level; the same brief and seed always give the same one. Most
// candidates are no good, and it is for the tuner to find a seed that is.
Layout Generate(const Brief& brief, int seed);

}  // namespace levels
