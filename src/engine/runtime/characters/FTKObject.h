#pragma once

#include "engine/runtime/objects/UnitObject.h"

namespace Kesmer {

// The base of a character and of its parts.
class FTKObject : public UnitObject {};

}  // namespace Kesmer
