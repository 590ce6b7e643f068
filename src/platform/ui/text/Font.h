#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Provider.h"

namespace platform {

// Whether the character fills a whole square, as Chinese characters and their punctuation do.
bool IsFullWidth(char32_t character);

// How much of each pixel one character covers, row by row from the top.
struct GlyphBitmap {
    int Width = 0;
    int Height = 0;
    int Left = 0;  // From the pen to the left edge, in pixels.
    int Top = 0;   // From the baseline up to the top edge, in pixels.
    std::vector<std::uint8_t> Coverage;

    // The same shape grown by `radius` pixels on every side, with round corners.
    GlyphBitmap Thickened(float radius) const;
};

// The one typeface of the UI. Text is laid out from widths that do not depend on the size of the window,
// so a line breaks at the same place on every screen; only the bitmaps are made at the real pixel size.
class Font : public Provider<Font> {
public:
    // A `BlockFont`.
    static std::unique_ptr<Font> MakeDefault();

    virtual ~Font() = default;

    // How far the pen moves, as a fraction of the font size.
    virtual float Advance(char32_t character) = 0;
    virtual GlyphBitmap Rasterize(char32_t character, int pixelSize) = 0;
};

// A font of solid blocks about as wide as real characters, for running without a window.
class BlockFont final : public Font {
public:
    float Advance(char32_t character) override;
    GlyphBitmap Rasterize(char32_t character, int pixelSize) override;
};

}  // namespace platform
