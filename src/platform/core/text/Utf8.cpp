/*
 * Decodes UTF-8 one code point at a time. The other two functions are loops over `TakeCodePoint`,
 * so they agree on where a character ends in malformed text too.
 */
#include "platform/core/text/Utf8.h"

#include <bit>

namespace platform {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

// The second byte is what rules out overlong forms, surrogates and values beyond U+10FFFF.
bool MayFollow(unsigned char lead, int position, unsigned char byte) {
    if ((byte & 0xC0) != 0x80) return false;
    if (position > 1) return true;
    switch (lead) {
        // E0 80 would spell a value below U+0800 in three bytes, and ED A0 would begin a
        // surrogate.
        case 0xE0:
            return byte >= 0xA0;
        case 0xED:
            return byte < 0xA0;
        case 0xF0:
            return byte >= 0x90;
        case 0xF4:
            return byte < 0x90;
        default:
            return true;
    }
}

}  // namespace

// The text must not be empty. At least one byte is taken on each call, so loops over it end.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC2 || lead > 0xF4) return kReplacement;

    // The leading one bits give the length: E2 has three, and its low four bits start the value,
    // so E2 82 AC becomes U+20AC.
    const int length = std::countl_one(lead);
    char32_t codePoint = lead & (0x7Fu >> length);
    for (int position = 1; position < length; ++position) {
        // The unfitting byte is not taken: E2 followed by "A" gives a replacement and then "A".
        if (text.empty() || !MayFollow(lead, position, static_cast<unsigned char>(text.front())))
            return kReplacement;
        codePoint = (codePoint << 6) | static_cast<char32_t>(text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return codePoint;
}

std::string ValidUtf8(std::string_view text) {
    std::string valid;
    valid.reserve(text.size());
    while (!text.empty()) {
        const std::string_view before = text;
        // A genuine U+FFFD matches too, but is replaced by the same bytes.
        const bool isReplaced = TakeCodePoint(text) == kReplacement;
        valid += isReplaced ? "\uFFFD" : before.substr(0, before.size() - text.size());
    }
    return valid;
}

std::string WithoutLastCharacter(const std::string& text) {
    // Scans from the front and keeps the start of the last character; an empty text stays empty.
    std::size_t lastStart = 0;
    for (std::string_view rest = text; !rest.empty(); TakeCodePoint(rest))
        lastStart = text.size() - rest.size();
    return text.substr(0, lastStart);
}

}  // namespace platform
