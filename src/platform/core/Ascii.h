#pragma once

#include <string>
#include <string_view>

namespace platform {

// Both know ASCII only, whatever the process locale is, and so leave the rest of a UTF-8 text intact.
std::string ToLower(std::string_view text);
// Without the white space at either end.
std::string_view Trim(std::string_view text);

}  // namespace platform
