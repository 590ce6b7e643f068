#pragma once

#include "platform/core/Ref.h"

namespace Kesmer {

// Something that holds objects of the object pool and can give them all back.
class UnitPool : public platform::Tracked {
public:
    virtual void PushPool() = 0;
};

}  // namespace Kesmer
