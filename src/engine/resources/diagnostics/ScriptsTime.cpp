/*
 * Measures times in milliseconds from one stopwatch reading, taken when the shared Watch is first
 * used. Beginning a tag stores the current count under its name; showing it looks that up, turns
 * the difference into seconds and logs a formatted line. The starts lie in one runtime slot, so
 * callers that use the same tag overwrite each other's start.
 */
#include "engine/resources/diagnostics/ScriptsTime.h"

#include <map>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/WallClock.h"
#include "platform/core/text/NumberText.h"

namespace Kesmer {

using namespace platform;

namespace {

struct Watch {
    // Its reading at the first call.
    double mStopwatch = WallClock::StopwatchSeconds();
    std::map<std::string, std::int64_t> mWatchTimes;
};

}  // namespace

std::int64_t ScriptsTime::GetTimes() {
    // Keeps a sum of frame times that falls a hair short of a whole millisecond from losing it.
    constexpr double kRoundingSlack = 1e-4;
    // The slot comes first: on the first call this takes the start reading before the clock is
    // read again, so the difference does not begin below zero.
    const double start = Runtime::Slot<Watch>().mStopwatch;
    return static_cast<std::int64_t>((WallClock::StopwatchSeconds() - start) * 1000 + kRoundingSlack);
}

void ScriptsTime::Begin() {
    _Begin("ScriptsTime_Time");
}

void ScriptsTime::BeginTag(const std::string& tag) {
    _Begin(tag);
}

void ScriptsTime::_Begin(const std::string& tage) {
    Runtime::Slot<Watch>().mWatchTimes[tage] = GetTimes();
}

void ScriptsTime::_ShowTimeTag(const std::string& tag, const std::string& dec) {
    if (mDebug) _ShowTime("TAG(" + tag + "):" + dec, tag, "<color=#226600>[ScriptsTime:({0})]:{1}</color>");
}

void ScriptsTime::_ShowTime(const std::string& dec, const std::string& tag, const std::string& show) {
    const auto& starts = Runtime::Slot<Watch>().mWatchTimes;
    const auto start = starts.find(tag);
    if (start == starts.end()) return;
    const float seconds = static_cast<float>(GetTimes() - start->second) / 1000;
    Log::Info(FormatEnd(NumberText::Write(seconds), dec, show));
}

void ScriptsTime::_Debug(const std::string& str) {
    if (mDebug) Log::Info("<color=#226600>[Debug]:" + str + "</color>");
}

std::string ScriptsTime::FormatEnd(const std::string& time, const std::string& dec, const std::string& all) {
    // The pattern is known only at run time, so a malformed one throws fmt::format_error here;
    // braces inside `time` or `dec` are plain text.
    return fmt::format(fmt::runtime(all), time, dec);
}

}  // namespace Kesmer
