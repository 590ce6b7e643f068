#include "engine/runtime/timers/StateTimeEvent.h"

#include <algorithm>
#include <iterator>

namespace Kesmer {

void StateTimeEvent::Add(STimeData data) {
    std::shared_ptr<STimeData>& entry = mMapSTimeData[data.key];
    if (std::ranges::find(mSTimeData, entry) == mSTimeData.end())
        entry = mSTimeData.emplace_back(std::make_shared<STimeData>());
    *entry = std::move(data);
}

StateTimeEvent::STimeList StateTimeEvent::GetStimeDataList(const std::string& group) const {
    STimeList found;
    std::ranges::copy_if(mSTimeData, std::back_inserter(found),
                         [&](const auto& entry) { return group.empty() || entry->Group == group; });
    return found;
}

float StateTimeEvent::PlayLogic(float timeDp) {
    for (std::size_t i = mSTimeData.size(); i-- > 0;) {
        // The listener may have shortened the list.
        if (i >= mSTimeData.size()) continue;
        const std::shared_ptr<STimeData> entry = mSTimeData[i];
        entry->allTime += timeDp;
        entry->time -= timeDp;
        if (entry->time <= 0) mCallEvent(*entry, STimeType::ST_Normal);
        if (entry->time < 0 && std::erase(mSTimeData, entry) > 0) mMapSTimeData.erase(entry->key);
    }
    return 0;
}

}  // namespace Kesmer
