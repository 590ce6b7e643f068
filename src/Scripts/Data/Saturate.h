#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Game {

// The nearest int. A stored number can be anything, so sums with one must not wrap around.
inline int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

inline void AddSaturating(int& total, int amount) {
    total = Saturate(std::int64_t{total} + amount);
}

}  // namespace Game
