#pragma once

#include <string>

#include "platform/core/Delegate.h"

namespace Kesmer {

// One event that `FCAnimator` has put into a clip.
struct FAnimatorData {
    using Listener = platform::Delegate<const FAnimatorData&>;

    void _SendMsg() const { mCallBack(*this); }

    std::string Key;
    // The clip's name.
    std::string Name;
    // How far through the clip it lies, 1 being the end.
    float Percent = 0;
    Listener mCallBack;
};

}  // namespace Kesmer
