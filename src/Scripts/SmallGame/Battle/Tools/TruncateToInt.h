#pragma once

#include <algorithm>
#include <cmath>

namespace SmallGame {

// As many ticks as no battle lasts: some 300 days.
constexpr int kForever = 1 << 30;

// Truncates toward zero. Whatever a table or an order holds, the result is defined and has room for a tick or
// a level to be added: it lies within plus or minus kForever, and is 0 for NaN.
inline int TruncateToInt(float value) {
    constexpr auto kLimit = static_cast<float>(kForever);
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

}  // namespace SmallGame
