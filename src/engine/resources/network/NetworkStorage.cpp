#include "engine/resources/network/NetworkStorage.h"

#include <algorithm>

#include "engine/resources/network/NetworkManager.h"
#include "engine/runtime/events/EventManager.h"

namespace Kesmer {

void NetworkStorage::Add(std::type_index messageType, std::shared_ptr<ToolEvent> tool) {
    const auto earlier =
        std::ranges::find_if(mNetEvents, [&](const auto& entry) { return entry.first == messageType; });
    if (earlier != mNetEvents.end()) {
        NetworkManager::instance().RemvoeNetEvent(earlier->second);
        mNetEvents.erase(earlier);
    }
    EventManager::instance().AddEvent(tool->GetName(), {.mTActions = tool});
    mNetEvents.emplace_back(messageType, std::move(tool));
}

void NetworkStorage::Clear() {
    for (const auto& [type, tool] : std::exchange(mNetEvents, {}))
        NetworkManager::instance().RemvoeNetEvent(tool);
}

}  // namespace Kesmer
