/*
 * Keeps game time as the device's Unix clock plus one offset in seconds, held in a shared
 * `Calendar`. `SetServerTime` comes first: until then the offset is 0 and the next day is
 * 1970-01-01. Stamps become local dates only when a day is asked for, so a new time zone shifts
 * the days but not the stamps.
 */
#include "Scripts/TimeUtil.h"

#include "platform/core/Runtime.h"
#include "platform/core/WallClock.h"

namespace Game {
namespace {

using namespace platform;
using namespace std::chrono;

struct Calendar {
    std::int64_t _ServerTime = 0;
    // Added to the device's Unix clock and not to its local reading, which jumps when summer time
    // begins or ends.
    std::int64_t UnixDiff = 0;
    local_days NextDay;
};

Calendar& State() {
    return Runtime::Slot<Calendar>();
}

local_days DayAfter(DateTime dateTime) {
    return floor<days>(dateTime) + days(1);
}

// The device's Unix clock, rounded like a local reading.
std::int64_t UnixStamp(bool isSecond) {
    return TimeUtil::ToTimeSpawn(TimeUtil::UnixStartTime + milliseconds(WallClock::UnixMilliseconds()),
                                 isSecond);
}

}  // namespace

void TimeUtil::SetServerTime(std::int64_t value) {
    State()._ServerTime = value;
    // With the device at 1000 and `value` 1600 the offset is 600, so ten seconds later
    // `GetTimeStamp` gives 1610. It must be stored before `SetNextDayToTomorrow`, which reads the
    // corrected time.
    State().UnixDiff = value - UnixStamp(true);
    SetNextDayToTomorrow();
}

std::int64_t TimeUtil::ServerTime() {
    return State()._ServerTime;
}

std::int64_t TimeUtil::TimeDiff() {
    return GetTimeStamp() - GetLocalTimeStamp();
}

local_days TimeUtil::NextDay() {
    return State().NextDay;
}

void TimeUtil::SetNextDayToTomorrow() {
    State().NextDay = DayAfter(GetDateTime());
}

std::int64_t TimeUtil::GetTimeStamp() {
    return UnixStamp(true) + State().UnixDiff;
}

std::int64_t TimeUtil::GetTimeStampWM() {
    // The offset is in seconds, hence the factor.
    return UnixStamp(false) + State().UnixDiff * 1000;
}

std::int64_t TimeUtil::ToTimeSpawn(DateTime dateTime, bool isSecond) {
    const milliseconds span = dateTime - UnixStartTime;
    return isSecond ? round<seconds>(span).count() : span.count();
}

std::int64_t TimeUtil::GetLocalTimeStamp(bool isSecond) {
    return ToTimeSpawn(ToLocalDateTime(WallClock::UnixMilliseconds(), false), isSecond);
}

DateTime TimeUtil::ToLocalDateTime(std::int64_t ts, bool isSecond) {
    const milliseconds moment = isSecond ? seconds(ts) : milliseconds(ts);
    // Rounds down before 1970 too: -1 ms gives second -1 and a rest of 999 ms, so the rest added
    // below is never negative.
    const seconds whole = floor<seconds>(moment);
    const LocalTime local = WallClock::ToLocal(whole.count());
    return UnixStartTime + days(local.DayNumber()) + hours(local.Hour) + minutes(local.Minute) +
           seconds(local.Second) + (moment - whole);
}

int TimeUtil::GetDayLeftTime() {
    const DateTime now = GetDateTime();
    // From 1 to 86400: at midnight itself a whole day is left.
    return static_cast<int>(floor<seconds>(DayAfter(now) - now).count());
}

bool TimeUtil::SameDay(DateTime dateTime1, DateTime dateTime2) {
    return floor<days>(dateTime1) == floor<days>(dateTime2);
}

}  // namespace Game
