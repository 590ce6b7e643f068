#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/core/Event.h"

namespace platform {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogMessage {
    LogLevel Level = LogLevel::Info;
    // As logged, with its colour mark-up.
    std::string Text;
};

// The program's log. Every message goes to the feed; those at or above the echo level also go to
// standard error, without their colour mark-up.
class Log {
public:
    static void Write(LogLevel level, std::string_view text);
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Exception(const std::exception& error) { Write(LogLevel::Exception, error.what()); }
    // Logs the value that the enclosing `catch` holds. One that is no `std::exception` cannot say what it
    // is, and is logged as a failure of unknown kind.
    static void CaughtException();

    // Runs `action` and logs whatever it throws, for callers that must go on whatever one callback does.
    template <class Action>
    static void Guard(Action&& action) {
        try {
            action();
        } catch (...) {
            CaughtException();
        }
    }

    // What a handler of the feed logs itself is echoed but not fed again.
    static Event<const LogMessage&>& Feed();

    // `Warning` unless changed.
    static void SetEchoLevel(LogLevel lowest);
    static void DisableEcho();

    static std::string WithoutMarkup(std::string_view text);
};

}  // namespace platform
