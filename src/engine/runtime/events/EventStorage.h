#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/events/EventGather.h"

namespace Kesmer {

// One owner's record of what it put on the event bus, so that it can take all of it off at once.
class EventStorage {
public:
    // Adds the listeners to the bus and remembers them.
    void Add(std::string key, EventGather gather);
    void Clear();

private:
    std::vector<std::pair<std::string, EventGather>> mEvents;
};

}  // namespace Kesmer
