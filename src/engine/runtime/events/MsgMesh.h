#pragma once

#include "engine/resources/network/NetworkStorage.h"
#include "engine/runtime/events/EventStorage.h"
#include "engine/runtime/timers/TimerStorage.h"

namespace Kesmer {

// The bin of a window, scene or manager: the listeners and timers that should end when it does.
struct MsgMesh {
    EventStorage mEventStorage;
    TimerStorage mTimerStorage;
    NetworkStorage mNetworkStorage;

    void Clear() {
        mEventStorage.Clear();
        mNetworkStorage.Clear();
        mTimerStorage.Clear();
    }
};

}  // namespace Kesmer
