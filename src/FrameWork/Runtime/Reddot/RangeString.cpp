/*
 * Cuts a key out of a path and compares it by its text alone, so the range "System" of
 * "Mail/System" equals a key made from the whole string "System". The hash is taken from the same
 * text, which keeps equal keys in the same bucket.
 */
#include "FrameWork/Runtime/Reddot/RangeString.h"

#include <utility>

#include <fmt/format.h>

#include "FrameWork/Runtime/Log.h"
#include "platform/core/text/Utf8.h"

namespace Game {

RangeString::RangeString(std::string source, int startIndex, int endIndex)
    : m_Source(std::move(source)),
      m_StartIndex(startIndex),
      m_EndIndex(endIndex),
      m_Length(endIndex - startIndex + 1),
      m_IsSourceNullOrEmpty(m_Source.empty()) {
    Log::Info(fmt::format("RangeString,source:{},start:{},end:{}", m_Source, m_StartIndex, m_EndIndex));
}

bool RangeString::Equals(const RangeString& other) const {
    return m_IsSourceNullOrEmpty == other.m_IsSourceNullOrEmpty && Text() == other.Text();
}

std::int32_t RangeString::GetHashCode() const {
    // Zero stands for "not computed yet"; a text that hashes to zero, such as the empty one, is
    // simply computed again.
    if (m_HashCode != 0) return m_HashCode;
    std::uint32_t hash = 0;
    for (std::string_view rest = Text(); !rest.empty();) {
        char32_t code = platform::TakeCodePoint(rest);
        if (code > 0xffff) {
            // A code point beyond 16 bits is hashed as its surrogate pair: U+1F600 gives 0xd83d
            // here and 0xde00 below.
            hash = hash * 31 + 0xd800 + ((code - 0x10000) >> 10);
            code = 0xdc00 + (code & 0x3ff);
        }
        hash = hash * 31 + code;
    }
    return m_HashCode = static_cast<std::int32_t>(hash);
}

std::string_view RangeString::Text() const {
    // An empty source skips the indices, since substr throws for a start beyond the end.
    return m_IsSourceNullOrEmpty ? "" : std::string_view(m_Source).substr(m_StartIndex, m_Length);
}

}  // namespace Game
