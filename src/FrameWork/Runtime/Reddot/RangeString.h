#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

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
    RangeString(const std::string& source, int startIndex, int endIndex);

    bool Equals(const RangeString& other) const;
    bool operator==(const RangeString& other) const { return Equals(other); }
    // Over the UTF-16 code units of the range.
    std::int32_t GetHashCode() const;
    const std::string& ToString() const { return m_text; }

private:
    std::string m_text;
    bool m_IsSourceNullOrEmpty;
    mutable std::int32_t m_HashCode = 0;
};

}  // namespace Game
