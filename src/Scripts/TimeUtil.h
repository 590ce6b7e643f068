#pragma once

#include <chrono>
#include <cstdint>

namespace Game {

// A date and time of day as the device's clock shows it.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

// The meta-game's calendar. Time stamps are Unix time: the device's Unix clock plus an offset that
// `SetServerTime` fixes once a run, so that they stay true when the time zone changes during the run.
// Days are local days, in the zone of the moment.
class TimeUtil {
public:
    static constexpr DateTime UnixStartTime{};

    // Declares the present moment, in Unix seconds, and makes tomorrow the `NextDay`.
    static void SetServerTime(std::int64_t value);
    static std::int64_t ServerTime();
    // The seconds from `GetLocalTimeStamp` to `GetTimeStamp`; they change with the time zone.
    static std::int64_t TimeDiff();

    // The date from which on a day change is due.
    static std::chrono::local_days NextDay();
    static void SetNextDayToTomorrow();

    // Now, in Unix seconds and milliseconds.
    static std::int64_t GetTimeStamp();
    static std::int64_t GetTimeStampWM();
    // `GetTimeStamp` in the 32 bits that the player's record has for it.
    static int GetStoredTimeStamp() { return static_cast<int>(GetTimeStamp()); }

    // The clock's reading taken as if it were UTC, in seconds (rounded, halves to even) or milliseconds.
    static std::int64_t ToTimeSpawn(DateTime dateTime, bool isSecond = true);
    static std::int64_t GetLocalTimeStamp(bool isSecond = true);

    static DateTime ToLocalDateTime(std::int64_t ts, bool isSecond = true);
    static DateTime GetDateTime() { return ToLocalDateTime(GetTimeStamp()); }
    // The seconds to the next midnight.
    static int GetDayLeftTime();

    static bool SameDay(int ts1, int ts2) { return SameDay(ToLocalDateTime(ts1), ToLocalDateTime(ts2)); }
    static bool SameDay(DateTime dateTime1, DateTime dateTime2);
};

}  // namespace Game
