#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/runtime/events/EventGather.h"

namespace Kesmer {

// One owner's listeners for network messages, one for each type of message.
class NetworkStorage {
public:
    // Adds the listener to the event bus, in place of this owner's earlier one for the type.
    void Add(std::type_index messageType, std::shared_ptr<ToolEvent> tool);
    void Clear();

private:
    std::vector<std::pair<std::type_index, std::shared_ptr<ToolEvent>>> mNetEvents;
};

}  // namespace Kesmer
