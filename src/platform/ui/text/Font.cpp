/*
 * Grows glyph coverage bitmaps into thicker shapes and provides block-shaped glyphs computed from
 * the pixel size alone. Thickening stamps a soft disc for each covered pixel and keeps the larger
 * value wherever discs overlap, so the stamping order does not matter. The block font takes its
 * bitmap widths from the same advances that layout uses.
 */
#include "platform/ui/text/Font.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace platform {
namespace {

constexpr int kSolid = 255;

std::size_t IndexOf(const GlyphBitmap& bitmap, int x, int y) {
    return static_cast<std::size_t>(y) * bitmap.Width + x;
}

int CoverageAt(const GlyphBitmap& bitmap, int x, int y) {
    const bool inside = x >= 0 && y >= 0 && x < bitmap.Width && y < bitmap.Height;
    return inside ? bitmap.Coverage[IndexOf(bitmap, x, y)] : 0;
}

// Pixels outside the bitmap read as 0, so a pixel on the border is never buried and always gets
// its full disc.
bool IsBuried(const GlyphBitmap& bitmap, int x, int y) {
    return std::min({CoverageAt(bitmap, x - 1, y), CoverageAt(bitmap, x + 1, y), CoverageAt(bitmap, x, y - 1),
                     CoverageAt(bitmap, x, y + 1)}) == kSolid;
}

// Paints a disc whose soft edge ends `reach` pixels from the centre.
void StampDisc(GlyphBitmap& bitmap, int centerX, int centerY, float reach) {
    // Pixels `reach` or farther away would get nothing, so they are left out. With a radius of 1.5
    // and full coverage the reach is 2.5 and the extent 2, which equals the margin `Thickened`
    // adds; that is why there is no bounds check here.
    const int extent = static_cast<int>(std::ceil(reach)) - 1;
    for (int y = -extent; y <= extent; ++y) {
        for (int x = -extent; x <= extent; ++x) {
            const float amount = std::clamp(reach - std::sqrt(static_cast<float>(x * x + y * y)), 0.0f, 1.0f);
            std::uint8_t& pixel = bitmap.Coverage[IndexOf(bitmap, centerX + x, centerY + y)];
            pixel = std::max(pixel, static_cast<std::uint8_t>(amount * kSolid));
        }
    }
}

}  // namespace

bool IsFullWidth(char32_t character) {
    constexpr char32_t kFirstRadical = U'\u2E80';
    return character >= kFirstRadical || character == U'×' || character == U'…';
}

GlyphBitmap GlyphBitmap::Thickened(float radius) const {
    if (Coverage.empty()) return *this;
    const int margin = static_cast<int>(std::ceil(radius));
    GlyphBitmap grown{Width + 2 * margin, Height + 2 * margin, Left - margin, Top + margin, {}};
    // The index of the first pixel past the last row is the pixel count; the new pixels start at
    // 0.
    grown.Coverage.resize(IndexOf(grown, 0, grown.Height));
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const float coverage = static_cast<float>(CoverageAt(*this, x, y)) / kSolid;
            if (coverage == 0) continue;
            // Only the rim of the shape can reach new ground.
            StampDisc(grown, x + margin, y + margin, IsBuried(*this, x, y) ? 1 : radius + coverage);
        }
    }
    return grown;
}

std::unique_ptr<Font> Font::MakeDefault() {
    return std::make_unique<BlockFont>();
}

float BlockFont::Advance(char32_t character) {
    if (character == U' ') return 0.25f;
    return IsFullWidth(character) ? 1.0f : 0.6f;
}

GlyphBitmap BlockFont::Rasterize(char32_t character, int pixelSize) {
    if (character == U' ') return {};
    // At 20 pixels a letter is 12 wide and 15 high. At 1 pixel both sides round down to 0 and the
    // coverage is empty.
    const int width = static_cast<int>(Advance(character) * static_cast<float>(pixelSize));
    const int height = pixelSize * 3 / 4;
    return {width, height, 0, height,
            std::vector<std::uint8_t>(static_cast<std::size_t>(width * height), kSolid)};
}

}  // namespace platform
