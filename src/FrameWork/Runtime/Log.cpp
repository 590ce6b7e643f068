/*
 * Passes the game's messages on to the platform's log at the same level. The coloured forms wrap
 * the text in a colour tag and end in the plain Info, so they differ from it in the text alone.
 */
#include "FrameWork/Runtime/Log.h"

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace Game {

void Log::Error(std::string_view message) {
    platform::Log::Error(message);
}

void Log::Warning(std::string_view message) {
    platform::Log::Warning(message);
}

void Log::Info(std::string_view message) {
    platform::Log::Info(message);
}

void Log::Info(std::string_view message, std::string_view color) {
    // The message is an argument and not the format string, so braces in it are kept as text.
    Info(fmt::format("<color={}>{}</color>", color, message));
}

void Log::InfoBlue(std::string_view message) {
    Info(message, "#0000FF");
}

void Log::InfoRed(std::string_view message) {
    Info(message, "#FF0000");
}

void Log::InfoYellow(std::string_view message) {
    Info(message, "#00FF00");
}

}  // namespace Game
