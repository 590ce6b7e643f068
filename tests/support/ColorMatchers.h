/*
 * Compares colours by their widest channel gap, leaving alpha out, and wraps this in a gmock
 * matcher that prints the actual colour on a scale of 0 to 255.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/core/Math.h"

namespace support {

// The largest difference in red, green or blue.
inline float ColorDistance(platform::Color a, platform::Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// EXPECT_THAT(shot.At({10, 10}), LooksLike(0xff0000));
MATCHER_P2(LooksLike, rgb, tolerance, fmt::format("is within {} of #{:06x}", tolerance, rgb)) {
    *result_listener << fmt::format("which is ({:.0f}, {:.0f}, {:.0f})", arg.r * 255, arg.g * 255,
                                    arg.b * 255);
    return ColorDistance(arg, platform::Color::FromRgb(rgb)) <= tolerance;
}

inline auto LooksLike(std::uint32_t rgb) {
    // For colours with 8-bit channels, 0.03 lets a channel be 7 steps off (0.027) but not 8
    // (0.031).
    return LooksLike(rgb, 0.03f);
}

}  // namespace support
