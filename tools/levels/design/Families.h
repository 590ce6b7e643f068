#pragma once

#include "levels/design/Campaign.h"
#include "levels/design/Sketch.h"
#include "platform/core/Random.h"

namespace levels {

// Draws the towers, rocks and homes of a level in the manner of the brief's family.
Sketch DrawSketch(const Brief& brief, platform::Random& random);

}  // namespace levels
