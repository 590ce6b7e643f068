/*
 * Adds listeners to the event bus and keeps a copy of each gather, which the bus needs later to
 * remove them.
 */
#include "engine/runtime/events/EventStorage.h"

#include "engine/runtime/events/EventManager.h"

namespace Kesmer {

void EventStorage::Add(std::string key, EventGather gather) {
    EventManager::instance().AddEvent(key, gather);
    mEvents.emplace_back(std::move(key), std::move(gather));
}

void EventStorage::Clear() {
    // The record is emptied before the removals start, so the loop does not depend on `mEvents`
    // staying unchanged.
    for (auto& [key, gather] : std::exchange(mEvents, {})) EventManager::instance().RemoveEvent(key, gather);
}

}  // namespace Kesmer
