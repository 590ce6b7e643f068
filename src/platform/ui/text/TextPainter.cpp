/*
 * Draws a finished layout as textured quads. The painter picks one raster size for the whole text,
 * fetches each glyph from the shared atlas at that size and collects quads until the atlas page
 * changes. The layout is walked twice, first for shadows and outlines and then for the fills, and
 * the last quads reach the batch only through the closing flush.
 */
#include "platform/ui/text/TextPainter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/ui/Quad.h"
#include "platform/ui/UiEffect.h"
#include "platform/ui/text/GlyphAtlas.h"
#include "platform/ui/text/TextLayout.h"

namespace platform {
namespace {

// Text that a tween is scaling borrows the next size up out of a few, instead of a new one every frame.
float RasterScale(const UiState& state) {
    // Sizes go up in steps of the square root of 2. A ratio of 1.2 gives 0.53 half octaves,
    // rounded up to 1, so glyphs are made at 1.41 times the canvas scale. The 0.01 keeps a ratio a
    // hair above 1 from jumping a step, and the floor of -2 stops at half the canvas scale.
    const float halfOctaves = std::ceil(2 * std::log2(state.Placed.Scale() / state.CanvasScale) - 0.01f);
    return state.CanvasScale * std::exp2(std::max(halfOctaves, -2.0f) / 2);
}

class Painter {
public:
    // The style and state are kept by reference, so both must outlive the painter.
    Painter(Batch2D& batch, const TextStyle& style, const UiState& state)
        : m_batch(batch), m_style(style), m_state(state) {
        const float wanted = style.FontSize * RasterScale(state);
        m_pixelSize = std::clamp(static_cast<int>(std::lround(wanted)), 1, GlyphAtlas::kLargestPixelSize);
        const float exactSize = style.FontSize * state.Shown.Scale();
        // The rounded size may miss the drawn one by about half a pixel, and the text must not be
        // rotated. At a font size of 10 and a scale of 1.53, glyphs made at 15 pixels stand in for
        // 15.3, and the true scale 1.53 is then used instead of 1.5 so that texels are not
        // stretched.
        m_isPixelExact =
            std::abs(exactSize - static_cast<float>(m_pixelSize)) < 0.51f && state.Shown.XAxis.y == 0;
        m_pixelsPerUnit =
            m_isPixelExact ? state.Shown.Scale() : static_cast<float>(m_pixelSize) / style.FontSize;
    }

    void Add(char32_t character, Vec2 pen, float outline, Color color) {
        const GlyphAtlas::Entry glyph =
            Runtime::Slot<GlyphAtlas>().Find(character, m_pixelSize, outline * m_pixelsPerUnit);
        if (!glyph.Page) return;
        // A batch call takes a single texture, so waiting quads must go out with the old page
        // before `m_page` changes.
        if (glyph.Page != m_page) Flush();
        m_page = glyph.Page;

        const ScreenMapping& shown = m_state.Shown;
        const Vec2 origin = m_isPixelExact ? glm::round(shown.ToScreen(pen)) : shown.ToScreen(pen);
        const ScreenMapping mapping{origin, shown.XAxis / m_pixelsPerUnit, shown.YAxis / m_pixelsPerUnit};
        const auto quad = QuadOf(glyph.Area, glyph.Uv, color * m_state.Tint, mapping);
        m_corners.insert(m_corners.end(), quad.begin(), quad.end());
    }

    void Flush() {
        if (!m_corners.empty()) m_batch.AddQuads(m_corners, m_page.get(), m_style.Look);
        m_corners.clear();
    }

private:
    Batch2D& m_batch;
    const TextStyle& m_style;
    const UiState& m_state;
    int m_pixelSize;
    // Whether a texel falls on a pixel; the glyphs are then set on whole pixels to stay sharp.
    bool m_isPixelExact;
    float m_pixelsPerUnit;
    // Shared ownership keeps the page alive for the waiting quads even if the atlas starts afresh
    // in the middle of a text.
    std::shared_ptr<Texture> m_page;
    std::vector<Vertex2D> m_corners;
};

template <class Visitor>
void ForEachGlyph(const TextLayout& layout, const Rect& area, const TextStyle& style, Visitor visit) {
    const float height = layout.Size().y * style.FontSize;
    // Here y points up. Two lines at size 20 are 52 high; centred in an area from 0 to 100 they
    // span 24 to 76, so the first baseline is 76 - 20.6 = 55.4 and the second 29.4.
    Vec2 pen(
        0, area.y + (area.height - height) * style.Align.y + height - TextLayout::kBaseline * style.FontSize);
    for (const TextLayout::Line& line : layout.Lines()) {
        pen.x = area.x + (area.width - line.Width * style.FontSize) * style.Align.x;
        for (const TextLayout::Glyph& glyph : line.Glyphs) {
            visit(glyph, pen);
            pen.x += glyph.Advance * style.FontSize;
        }
        pen.y -= TextLayout::kLineHeight * style.FontSize;
    }
}

}  // namespace

void PaintText(Batch2D& batch, const TextLayout& layout, const Rect& area, const TextStyle& style,
               const UiState& state) {
    Painter painter(batch, style, state);
    // All outlines come first, so that none covers the glyph before it.
    const Color outlineColor = style.OutlineColor.WithAlpha(style.OutlineColor.a * style.Fill.a);
    ForEachGlyph(layout, area, style, [&](const TextLayout::Glyph& glyph, Vec2 pen) {
        // The shadow goes under its own glyph's outline and is thickened by the same width.
        if (style.Shadow > 0)
            painter.Add(glyph.Character, pen - Vec2(0, style.Shadow), style.Outline, outlineColor);
        if (style.Outline > 0) painter.Add(glyph.Character, pen, style.Outline, outlineColor);
    });
    ForEachGlyph(layout, area, style, [&](const TextLayout::Glyph& glyph, Vec2 pen) {
        // A tag's colour replaces the fill, but the fill's alpha still applies, so fading the
        // style fades tagged text too.
        const Color color = glyph.Tint ? glyph.Tint->WithAlpha(glyph.Tint->a * style.Fill.a) : style.Fill;
        painter.Add(glyph.Character, pen, 0, color);
    });
    painter.Flush();
}

}  // namespace platform
