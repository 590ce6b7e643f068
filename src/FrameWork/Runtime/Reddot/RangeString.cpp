#include "FrameWork/Runtime/Reddot/RangeString.h"

#include <fmt/format.h>

#include "FrameWork/Runtime/Log.h"
#include "platform/core/Utf8.h"

namespace Game {

RangeString::RangeString(const std::string& source, int startIndex, int endIndex)
    : m_text(source.empty() ? "" : source.substr(startIndex, endIndex - startIndex + 1)),
      m_IsSourceNullOrEmpty(source.empty()) {
    Log::Info(fmt::format("RangeString,source:{},start:{},end:{}", source, startIndex, endIndex));
}

bool RangeString::Equals(const RangeString& other) const {
    return m_IsSourceNullOrEmpty == other.m_IsSourceNullOrEmpty && m_text == other.m_text;
}

std::int32_t RangeString::GetHashCode() const {
    if (m_HashCode != 0) return m_HashCode;
    std::uint32_t hash = 0;
    for (std::string_view rest = m_text; !rest.empty();) {
        char32_t code = platform::TakeCodePoint(rest);
        if (code > 0xffff) {
            hash = hash * 31 + 0xd800 + ((code - 0x10000) >> 10);
            code = 0xdc00 + (code & 0x3ff);
        }
        hash = hash * 31 + code;
    }
    return m_HashCode = static_cast<std::int32_t>(hash);
}

}  // namespace Game
