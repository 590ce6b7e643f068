#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Game {

// A range of the characters of a path: the key under which a red-dot node is stored in its parent.
class RangeString {
public:
    struct Hash {
        std::size_t operator()(const RangeString& key) const {
            return static_cast<std::uint32_t>(key.GetHashCode());
        }
    };

    // The indices count bytes, and `endIndex` is inclusive.
    RangeString(std::string source, int startIndex, int endIndex);

    bool Equals(const RangeString& other) const;
    bool operator==(const RangeString& other) const { return Equals(other); }
    // Over the UTF-16 code units of the range.
    std::int32_t GetHashCode() const;
    std::string ToString() const { return std::string(Text()); }

private:
    std::string_view Text() const;

    std::string m_Source;
    int m_StartIndex;
    int m_EndIndex;
    int m_Length;
    bool m_IsSourceNullOrEmpty;
    mutable std::int32_t m_HashCode = 0;
};

}  // namespace Game
