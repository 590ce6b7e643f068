#include "platform/ui/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "platform/render/assets/Texture.h"
#include "platform/ui/text/Font.h"

namespace platform {
namespace {

constexpr int kPageSize = 1024;
constexpr int kMostPages = 12;
// Blank pixels around each glyph, so that filtering does not pick up a neighbour.
constexpr int kGap = 2;
constexpr float kOutlineStep = 0.25f;
constexpr float kWidestOutline = 64;

}  // namespace

GlyphAtlas::Entry GlyphAtlas::Find(char32_t character, int pixelSize, float outline) {
    const auto steps = static_cast<int>(std::lround(std::min(outline, kWidestOutline) / kOutlineStep));
    const std::tuple key(character, pixelSize, steps);
    if (const auto known = m_entries.find(key); known != m_entries.end()) return known->second;

    const GlyphBitmap bitmap = Font::Current().Rasterize(character, pixelSize);
    const Entry entry = Pack(steps > 0 ? bitmap.Thickened(static_cast<float>(steps) * kOutlineStep) : bitmap);
    m_entries.emplace(key, entry);
    return entry;
}

GlyphAtlas::Entry GlyphAtlas::Pack(const GlyphBitmap& bitmap) {
    if (bitmap.Coverage.empty() || std::max(bitmap.Width, bitmap.Height) + 2 * kGap > kPageSize) return {};
    if (m_pen.x + bitmap.Width + kGap > kPageSize) {
        m_pen = {kGap, m_pen.y + m_rowHeight + kGap};
        m_rowHeight = 0;
    }
    if (!m_page || m_pen.y + bitmap.Height + kGap > kPageSize) StartPage();
    m_page->Write(m_pen.x, m_pen.y, bitmap.Width, bitmap.Height, bitmap.Coverage);

    // The quad takes in one blank pixel all round, which keeps its edges soft when it is drawn scaled. The
    // bitmap's top row was written first, so v runs down the glyph.
    const Vec2 size = Vec2(bitmap.Width, bitmap.Height) + 2.0f;
    const Vec2 corner(bitmap.Left - 1, bitmap.Top - bitmap.Height - 1);
    const Vec2 texel = Vec2(m_pen) - 1.0f;
    const Rect uv = Rect::FromCorners(Vec2(texel.x, texel.y + size.y) / m_page->Size(),
                                      Vec2(texel.x + size.x, texel.y) / m_page->Size());
    m_pen.x += bitmap.Width + kGap;
    m_rowHeight = std::max(m_rowHeight, bitmap.Height);
    return {m_page, Rect::FromCorners(corner, corner + size), uv};
}

void GlyphAtlas::StartPage() {
    if (++m_pageCount > kMostPages) {
        m_entries.clear();
        m_pageCount = 1;
    }
    m_page = Texture::Create("Glyphs", kPageSize, kPageSize, TextureFormat::Coverage);
    m_pen = Vec2Int(kGap);
    m_rowHeight = 0;
}

}  // namespace platform
