/*
 * Converts through fmt and `std::from_chars`, which ignore the locale. Parsers trim first, then
 * demand that the conversion consumes the whole text, so "12a" yields nothing. Integers share one
 * 64-bit path with a range check; floats have their sign and the non-finite names handled before
 * the digits are read.
 */
#include "platform/core/text/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/core.h>

#include "platform/core/text/Ascii.h"

namespace platform {
namespace {

constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kInfinity = "Infinity";
constexpr std::string_view kNegativeInfinity = "-Infinity";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsSign(char c) {
    return c == '+' || c == '-';
}

std::string_view NameOfNonFinite(double value) {
    // NaN goes first, since it would fail the comparison below and be named as negative infinity.
    if (std::isnan(value)) return kNaN;
    return value > 0 ? kInfinity : kNegativeInfinity;
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a '-' but no '+'. The digit check keeps "+-5" from turning into -5.
    if (text.size() > 1 && text[0] == '+' && IsDigit(text[1])) text.remove_prefix(1);
    std::int64_t value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // For a byte, "300" and "-5" parse as 64-bit values but are refused by the range check.
    if (error != std::errc() || end != last || !std::in_range<T>(value)) return std::nullopt;
    return static_cast<T>(value);
}

std::optional<float> ParseMagnitude(std::string_view text) {
    // from_chars alone would also take a second sign, "inf" and "nan".
    if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) return std::nullopt;
    float value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (end != last) return std::nullopt;
    if (error == std::errc()) return value;

    // Out of range: too large is no float, too small is zero.
    double wide = 0;
    // "1e-50" fits a double, is below 1 and becomes 0 as a float; "1e50" fits too but is refused.
    const bool fitsDouble = std::from_chars(text.data(), last, wide).ec == std::errc();
    // Beyond even a double, `wide` stays 0 and the exponent's sign decides: "1e-400" gives 0,
    // "1e400" nothing. A leading sign cannot confuse this, as the text starts with a digit or a
    // point.
    const bool isTiny = fitsDouble ? wide < 1 : text.find('-') != std::string_view::npos;
    return isTiny ? std::optional(static_cast<float>(wide)) : std::nullopt;
}

}  // namespace

std::string NumberText::Write(int value) {
    return std::to_string(value);
}

std::string NumberText::Write(std::int64_t value) {
    return std::to_string(value);
}

std::string NumberText::Write(float value) {
    if (!std::isfinite(value)) return std::string(NameOfNonFinite(value));
    if (value == 0) return "0";  // Negative zero as well.
    // Seven digits can round: 16777216 is written as 1.677722E+07 and reads back as 16777220.
    return fmt::format("{:.7G}", value);
}

std::string NumberText::Write(bool value) {
    return value ? "True" : "False";
}

std::string NumberText::WriteFixed(double value, int decimals) {
    if (!std::isfinite(value)) return std::string(NameOfNonFinite(value));
    // Unlike `Write`, this keeps the sign of a value that rounds to zero: -0.001 with two decimals
    // gives "-0.00".
    return fmt::format("{:.{}f}", value, decimals);
}

std::optional<int> NumberText::ParseInt(std::string_view text) {
    return ParseInteger<int>(text);
}

std::optional<std::int64_t> NumberText::ParseLong(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}

std::optional<std::uint8_t> NumberText::ParseByte(std::string_view text) {
    return ParseInteger<std::uint8_t>(text);
}

std::optional<float> NumberText::ParseFloat(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    // The names are matched in exact case and before any sign is removed, so "+Infinity" is
    // refused.
    if (text == kNaN) return std::numeric_limits<float>::quiet_NaN();
    if (text == kInfinity) return std::numeric_limits<float>::infinity();
    if (text == kNegativeInfinity) return -std::numeric_limits<float>::infinity();

    char sign = '+';
    if (IsSign(text.front())) {
        sign = text.front();
        text.remove_prefix(1);
    } else if (IsSign(text.back())) {
        // Looked at only without a leading sign: "5-" gives -5, while "-5-" keeps its last sign
        // and fails. A lone sign leaves an empty text, which `ParseMagnitude` refuses.
        sign = text.back();
        text.remove_suffix(1);
    }
    const std::optional<float> magnitude = ParseMagnitude(text);
    if (!magnitude) return std::nullopt;
    return sign == '-' ? -*magnitude : *magnitude;
}

std::optional<bool> NumberText::ParseBool(std::string_view text) {
    text = Trim(text);
    if (ToLower(text) == "true") return true;
    if (ToLower(text) == "false") return false;
    return std::nullopt;
}

}  // namespace platform
