#pragma once

#include <memory>

namespace platform {

// What the window loop paces itself by: the time, a wait for a moment to come, and what the process has
// cost the processor. The machine's own, unless a test installs one of its own through
// `Provider<LoopClock>` and moves it as it likes, so that it never waits. All times are in seconds.
class LoopClock {
public:
    virtual ~LoopClock() = default;
    static std::unique_ptr<LoopClock> MakeDefault();

    // From an arbitrary start; never goes back.
    virtual double Now() = 0;
    // Returns at once when that moment has passed.
    virtual void SleepUntil(double moment) = 0;
    // Used by the whole process, all its threads, since it started.
    virtual double ProcessorSeconds() = 0;
};

}  // namespace platform
