#include "Scripts/TimeUtil.h"

#include "platform/core/Runtime.h"
#include "platform/core/WallClock.h"

namespace Game {
namespace {

using namespace platform;
using namespace std::chrono;

struct Calendar {
    std::int64_t _ServerTime = 0;
    std::int64_t TimeDiff = 0;
    local_days NextDay;
};

Calendar& State() {
    return Runtime::Slot<Calendar>();
}

local_days DayAfter(DateTime dateTime) {
    return floor<days>(dateTime) + days(1);
}

}  // namespace

void TimeUtil::SetServerTime(std::int64_t value) {
    State()._ServerTime = value;
    State().TimeDiff = value - GetLocalTimeStamp();
    SetNextDayToTomorrow();
}

std::int64_t TimeUtil::ServerTime() {
    return State()._ServerTime;
}

std::int64_t TimeUtil::TimeDiff() {
    return State().TimeDiff;
}

local_days TimeUtil::NextDay() {
    return State().NextDay;
}

void TimeUtil::SetNextDayToTomorrow() {
    State().NextDay = DayAfter(GetDateTime());
}

std::int64_t TimeUtil::GetTimeStamp() {
    return GetLocalTimeStamp(true) + TimeDiff();
}

std::int64_t TimeUtil::GetTimeStampWM() {
    return GetLocalTimeStamp(false) + TimeDiff() * 1000;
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
    const seconds whole = floor<seconds>(moment);
    const LocalTime local = WallClock::ToLocal(whole.count());
    return UnixStartTime + days(local.DayNumber()) + hours(local.Hour) + minutes(local.Minute) +
           seconds(local.Second) + (moment - whole);
}

int TimeUtil::GetDayLeftTime() {
    const DateTime now = GetDateTime();
    return static_cast<int>(floor<seconds>(DayAfter(now) - now).count());
}

bool TimeUtil::SameDay(DateTime dateTime1, DateTime dateTime2) {
    return floor<days>(dateTime1) == floor<days>(dateTime2);
}

}  // namespace Game
