#pragma once

#include <cstdint>
#include <map>
#include <memory>

namespace Kesmer {

class TimerEvent;
class Timer_Coroutine;

// One owner's record of its timers, so that it can end them together.
class TimerStorage {
public:
    void Add(std::shared_ptr<TimerEvent> timer);
    void Add(std::shared_ptr<Timer_Coroutine> timer);
    void Clear();

private:
    std::map<std::int64_t, std::shared_ptr<TimerEvent>> mTimerEvent;
    std::map<std::int64_t, std::shared_ptr<Timer_Coroutine>> mYieldEvent;
};

}  // namespace Kesmer
