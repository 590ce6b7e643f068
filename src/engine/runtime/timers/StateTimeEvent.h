#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/timers/TimerEvent.h"
#include "platform/core/Delegate.h"

namespace Kesmer {

// A timer of named countdowns in groups. A countdown that reaches 0 is announced, and removed once it is
// below 0; the listener may keep it going by giving it more time.
class StateTimeEvent : public TimerEvent {
public:
    static constexpr const char* DEFAULT = "Default";

    // `ST_Normal` announces a countdown that ran out; the other two are for subclasses to send.
    enum class STimeType { ST_Normal, ST_Reset, ST_Replace };

    struct STimeData {
        std::string key;
        // Seconds left.
        float time = 0;
        std::string Group = DEFAULT;
        std::any ex;
        // Seconds counted so far.
        float allTime = 0;
    };

    using STimeList = std::vector<std::shared_ptr<STimeData>>;
    using Listener = platform::Delegate<STimeData&, STimeType>;

    explicit StateTimeEvent(Listener callEvent) : mCallEvent(std::move(callEvent)) {}

    // Takes the place of a countdown with the same key.
    void Add(STimeData data);

    // The list itself: a countdown that is taken out of it ends unannounced.
    STimeList& GetStimeDataList() { return mSTimeData; }
    // The running countdowns of a group, or all of them for "". Changing one changes the timer.
    STimeList GetStimeDataList(const std::string& group) const;

    float PlayLogic(float timeDp) override;

protected:
    Listener mCallEvent;
    STimeList mSTimeData;
    std::map<std::string, std::shared_ptr<STimeData>> mMapSTimeData;
};

}  // namespace Kesmer
