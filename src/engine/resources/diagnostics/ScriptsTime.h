#pragma once

#include <cstdint>
#include <string>

namespace Kesmer {

// The library's millisecond clock, which setting the device's clock does not move, and its timing log:
// begin a named tag, and later log how many seconds have passed since.
class ScriptsTime {
public:
    // Whole milliseconds since the first call.
    static std::int64_t GetTimes();

    // Begins the tag "ScriptsTime_Time".
    static void Begin();
    static void BeginTag(const std::string& tag);

    // Showing a tag leaves its start where it is. A tag that was never begun logs nothing.
    static void _ShowTimeTag(const std::string& tag, const std::string& dec);
    // `show` is the line to log, with {0} for the seconds and {1} for `dec`.
    static void _ShowTime(const std::string& dec, const std::string& tag, const std::string& show);
    static void _Debug(const std::string& str);

    // `all` with `time` for {0} and `dec` for {1}.
    static std::string FormatEnd(const std::string& time, const std::string& dec, const std::string& all);

private:
    static constexpr bool mDebug = true;

    static void _Begin(const std::string& tage);
};

}  // namespace Kesmer
