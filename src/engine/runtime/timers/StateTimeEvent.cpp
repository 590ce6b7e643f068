/*
 * Keeps countdowns in a shared list, which PlayLogic walks, and in a map by key, through which Add
 * finds them. Callers can alter the list, so the list decides what runs, and the map may hold an
 * entry that has left it.
 */
#include "engine/runtime/timers/StateTimeEvent.h"

#include <algorithm>
#include <iterator>

namespace Kesmer {

void StateTimeEvent::Add(STimeData data) {
    // An existing countdown is overwritten in place, so holders of its pointer see the new values;
    // one that was taken out of the list gets a new entry.
    std::shared_ptr<STimeData>& entry = mMapSTimeData[data.key];
    if (std::ranges::find(*mSTimeData, entry) == mSTimeData->end())
        entry = mSTimeData->emplace_back(std::make_shared<STimeData>());
    *entry = std::move(data);
}

std::shared_ptr<StateTimeEvent::STimeList> StateTimeEvent::GetStimeDataList(const std::string& group) const {
    if (group.empty()) return mSTimeData;
    auto found = std::make_shared<STimeList>();
    std::ranges::copy_if(*mSTimeData, std::back_inserter(*found),
                         [&](const auto& entry) { return entry->Group == group; });
    return found;
}

float StateTimeEvent::PlayLogic(float timeDp) {
    STimeList& list = *mSTimeData;
    for (std::size_t i = list.size(); i-- > 0;) {
        // The listener may have shortened the list.
        if (i >= list.size()) continue;
        const std::shared_ptr<STimeData> entry = list[i];
        entry->allTime += timeDp;
        entry->time -= timeDp;
        if (entry->time <= 0) mCallEvent(*entry, STimeType::ST_Normal);
        // The time is read again, as the listener may have raised it. At exactly 0 the countdown
        // stays until the next call.
        if (entry->time < 0 && std::erase(list, entry) > 0) mMapSTimeData.erase(entry->key);
    }
    return 0;
}

}  // namespace Kesmer
