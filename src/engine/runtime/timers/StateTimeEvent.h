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

    // For "", the list itself: a countdown that is taken out of it ends unannounced, and one that is put
    // into it runs. For a group, a new list of its countdowns. Changing a countdown changes the timer.
    std::shared_ptr<STimeList> GetStimeDataList(const std::string& group = "") const;

    float PlayLogic(float timeDp) override;

protected:
    Listener mCallEvent;
    // Shared with the callers of `GetStimeDataList`; never null.
    std::shared_ptr<STimeList> mSTimeData = std::make_shared<STimeList>();
    std::map<std::string, std::shared_ptr<STimeData>> mMapSTimeData;
};

}  // namespace Kesmer
