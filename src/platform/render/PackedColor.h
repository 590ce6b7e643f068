#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/core/Math.h"

namespace platform {

// A colour in four bytes, as vertices and pixels hold it.
struct PackedColor {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;

    static PackedColor From(Color color) {
        const auto pack = [](float channel) {
            // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and run for every vertex
            return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
        };
        return {pack(color.r), pack(color.g), pack(color.b), pack(color.a)};
    }

    bool operator==(const PackedColor&) const = default;
};

}  // namespace platform
