#include "platform/core/Log.h"

#include <cstdio>
#include <optional>

#include "platform/core/Runtime.h"

namespace platform {
namespace {

constexpr LogLevel kDefaultEchoLevel = LogLevel::Warning;

struct LogState {
    Event<const LogMessage&> Feed;
    std::optional<LogLevel> EchoLevel = kDefaultEchoLevel;
    bool IsFeeding = false;
};

void Echo(LogLevel level, std::string_view text) {
    const char* label = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
    std::fprintf(stderr, "[%s] %s\n", label, Log::WithoutMarkup(text).c_str());
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState* state = Runtime::FindSlot<LogState>();
    const std::optional<LogLevel> echoLevel = state ? state->EchoLevel : kDefaultEchoLevel;
    if (echoLevel && level >= *echoLevel) Echo(level, text);
    if (!state || state->IsFeeding) return;

    state->IsFeeding = true;
    Guard([&] { state->Feed.Raise({level, std::string(text)}); });
    state->IsFeeding = false;
}

void Log::CaughtException() {
    try {
        throw;
    } catch (const std::exception& error) {
        Exception(error);
    } catch (...) {
        Write(LogLevel::Exception, "A failure of unknown kind");
    }
}

Event<const LogMessage&>& Log::Feed() {
    return Runtime::Slot<LogState>().Feed;
}

void Log::SetEchoLevel(LogLevel lowest) {
    Runtime::Slot<LogState>().EchoLevel = lowest;
}

void Log::DisableEcho() {
    Runtime::Slot<LogState>().EchoLevel.reset();
}

std::string Log::WithoutMarkup(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const bool isTag = text.starts_with("<color=") || text.starts_with("</color>");
        const std::size_t tagEnd = isTag ? text.find('>') : std::string_view::npos;
        if (tagEnd == std::string_view::npos) {
            plain += text.front();
            text.remove_prefix(1);
        } else {
            text.remove_prefix(tagEnd + 1);
        }
    }
    return plain;
}

}  // namespace platform
