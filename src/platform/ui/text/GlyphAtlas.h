#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "platform/core/Math.h"

namespace platform {

class Texture;
struct GlyphBitmap;

// The glyphs drawn so far, each rasterised once for each size and outline and packed in rows on shared
// pages. When too many pages have filled up, as resizing the window brings about, it starts afresh.
class GlyphAtlas {
public:
    static constexpr int kLargestPixelSize = 320;

    struct Entry {
        // Null for a glyph with no ink.
        std::shared_ptr<Texture> Page;
        // In pixels from the pen on the baseline.
        Rect Area;
        Rect Uv;
    };

    // `outline` is the width in pixels by which the shape is thickened.
    Entry Find(char32_t character, int pixelSize, float outline);

private:
    Entry Pack(const GlyphBitmap& bitmap);
    void StartPage();

    std::map<std::tuple<char32_t, int, int>, Entry> m_entries;
    std::shared_ptr<Texture> m_page;
    int m_pageCount = 0;
    Vec2Int m_pen{0};
    int m_rowHeight = 0;
};

}  // namespace platform
