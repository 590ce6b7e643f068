#pragma once

#include "engine/runtime/core/UnitObject.h"

namespace Kesmer {

// The base of small UI components.
class FUIObject : public UnitObject {
public:
    void DestroyMySelf() { Object().Destroy(); }
};

}  // namespace Kesmer
