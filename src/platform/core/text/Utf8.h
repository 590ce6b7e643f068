#pragma once

#include <string>
#include <string_view>

namespace platform {

// Removes the first character from a text that is not empty, and returns it. A malformed sequence gives
// the replacement character, U+FFFD.
char32_t TakeCodePoint(std::string_view& text);

// The text with every malformed sequence replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);

std::string WithoutLastCharacter(const std::string& text);

}  // namespace platform
