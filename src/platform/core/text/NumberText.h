#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Writes and parses numbers the same way whatever the process locale is. Stored files depend on
// these forms, so nothing else converts a float to or from text.
//
// Every parser takes the whole text, ignores white space around it, and yields nothing for a text
// that is not a value of the type.
class NumberText {
public:
    static std::string Write(int value);
    static std::string Write(std::int64_t value);
    // Seven significant digits without trailing zeros: 0.1, 1234567, 0.0001, and in exponent form
    // beyond that range: 1.234568E+07, 1E-05. Also NaN, Infinity and -Infinity.
    static std::string Write(float value);
    // "True" or "False".
    static std::string Write(bool value);
    // Exactly `decimals` digits after the point: 2.50.
    static std::string WriteFixed(double value, int decimals);

    // An optional sign, then decimal digits.
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<std::int64_t> ParseLong(std::string_view text);
    static std::optional<std::uint8_t> ParseByte(std::string_view text);
    // Everything Write makes, and also a '+', a sign after the number, and a lower-case 'e'.
    static std::optional<float> ParseFloat(std::string_view text);
    // "True" or "False" in any letter case.
    static std::optional<bool> ParseBool(std::string_view text);
};

}  // namespace platform
