#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// Pixels of four bytes each with premultiplied alpha, the bottom row first.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;
};

}  // namespace platform
