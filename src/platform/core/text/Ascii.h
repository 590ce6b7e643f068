#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// These know ASCII only, whatever the process locale is, and so leave the rest of a UTF-8 text intact.
std::string ToLower(std::string_view text);
// Without the white space at either end.
std::string_view Trim(std::string_view text);
// The pieces between the separators, empty ones included. The separator must not be empty.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

}  // namespace platform
