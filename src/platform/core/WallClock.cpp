/*
 * Reads the system clocks until a `ManualClock` slot exists, and from then on derives the time
 * from `Time::Real`. The slot's mere existence is the switch, so it is looked up with `FindSlot`,
 * which does not create it.
 */
#include "platform/core/WallClock.h"

#include <cmath>
#include <ctime>

#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

struct ManualClock {
    std::int64_t UnixSeconds = 0;
    double SetAt = 0;
    std::chrono::seconds UtcOffset{};
};

// The slot exists only once the clock has been made manual.
const ManualClock* Manual() {
    return Runtime::FindSlot<ManualClock>();
}

}  // namespace

int LocalTime::DayNumber() const {
    const std::chrono::sys_days date = std::chrono::year(Year) / Month / Day;
    return static_cast<int>(date.time_since_epoch().count());
}

std::int64_t WallClock::UnixMilliseconds() {
    if (const ManualClock* manual = Manual()) {
        // Set to 1000 when `Real` was 5, the clock gives 1001500 once `Real` is 6.5.
        return manual->UnixSeconds * 1000 + std::llround((Time::Real() - manual->SetAt) * 1000);
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

std::int64_t WallClock::UnixSeconds() {
    // Rounds down before 1970 as well: -1500 milliseconds are second -2, not -1.
    return std::chrono::floor<std::chrono::seconds>(std::chrono::milliseconds(UnixMilliseconds())).count();
}

LocalTime WallClock::ToLocal(std::int64_t unixSeconds) {
    std::tm parts{};
    std::time_t moment = unixSeconds;
    if (const ManualClock* manual = Manual()) {
        // The offset is added first and the sum split up as UTC, so the device's time zone has no
        // influence.
        moment += manual->UtcOffset.count();
        gmtime_r(&moment, &parts);
    } else {
        localtime_r(&moment, &parts);
    }
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

double WallClock::StopwatchSeconds() {
    // Does not use `SetAt`, so setting the manual clock again moves the calendar but not the
    // stopwatch.
    if (Manual()) return Time::Real();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void WallClock::SetManual(std::int64_t unixSeconds, std::chrono::minutes utcOffset) {
    Runtime::Slot<ManualClock>() = {unixSeconds, Time::Real(), utcOffset};
}

}  // namespace platform
