#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

// A moment as the device's calendar shows it.
struct LocalTime {
    int Year = 1970;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    // Local days since 1 January 1970: a later date has a greater number.
    int DayNumber() const;
    bool operator==(const LocalTime&) const = default;
};

// The device's clock, its time zone and its stopwatch. After `SetManual` all three follow the stepped
// frames instead, so that a test never waits.
class WallClock {
public:
    static std::int64_t UnixMilliseconds();
    static std::int64_t UnixSeconds();

    static LocalTime LocalNow() { return ToLocal(UnixSeconds()); }
    static LocalTime ToLocal(std::int64_t unixSeconds);

    // High-resolution seconds from an arbitrary start; never jumps when the clock is set.
    static double StopwatchSeconds();

    // May be called again to let the clock jump in either direction.
    static void SetManual(std::int64_t unixSeconds, std::chrono::minutes utcOffset = {});
};

}  // namespace platform
