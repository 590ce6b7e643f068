/*
 * Paces the loop by the machine's steady clock, which setting the system time does not shift.
 */
#include "platform/desktop/LoopClock.h"

#include <chrono>
#include <thread>

#include "platform/core/Process.h"

namespace platform {
namespace {

class SteadyLoopClock : public LoopClock {
public:
    double Now() override { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }

    void SleepUntil(double moment) override {
        // Turns seconds back into a point on the clock that `Now` reads, so a moment must be
        // reckoned from its values.
        std::this_thread::sleep_until(Clock::time_point(
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(moment))));
    }

    double ProcessorSeconds() override { return Process::ProcessorSeconds(); }

private:
    using Clock = std::chrono::steady_clock;
};

}  // namespace

std::unique_ptr<LoopClock> LoopClock::MakeDefault() {
    return std::make_unique<SteadyLoopClock>();
}

}  // namespace platform
