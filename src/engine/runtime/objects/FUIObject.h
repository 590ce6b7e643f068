#pragma once

#include "engine/runtime/objects/UnitObject.h"

namespace Kesmer {

// The base of small UI components.
class FUIObject : public UnitObject {
public:
    void DestroyMySelf() { Object().Destroy(); }
};

}  // namespace Kesmer
