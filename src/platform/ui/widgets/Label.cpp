/*
 * Lays out a text at the largest tried size that fits its rectangle and paints it. Draw and
 * FittedFontSize both go through Fit, which keeps its last request and result, so the text is
 * broken into lines again only when the text, room, size or wrapping changes.
 */
#include "platform/ui/widgets/Label.h"

#include <optional>

#include "platform/ui/UiEffect.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/TextPainter.h"

namespace platform {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestFontSize = 8;

bool Fits(const TextLayout& layout, float fontSize, Vec2 room) {
    // Layout sizes are multiples of the font size. The slack keeps a line that fills the room
    // exactly from failing through rounding.
    constexpr float kRoundingSlack = 0.5f;
    // The blank above the first line and below the last may stick out.
    const Vec2 ink = (layout.Size() - Vec2(0, TextLayout::kLineHeight - 1)) * fontSize - kRoundingSlack;
    return (room.x <= 0 || ink.x <= room.x) && (room.y <= 0 || ink.y <= room.y);
}

}  // namespace

void Label::Describe(TypeBuilder<Label>& type) {
    type.Base<Graphic>()
        .Field("Text", &Label::m_text)
        .Field("FontSize", &Label::FontSize)
        .Field("Align", &Label::Align)
        .Field("Wraps", &Label::Wraps)
        .Field("Outline", &Label::Outline)
        .Field("Shadow", &Label::Shadow)
        .Field("OutlineColor", &Label::OutlineColor);
}

float Label::FittedFontSize() {
    Fit();
    return m_fittedSize;
}

void Label::Draw(Batch2D& batch, const UiState& state) {
    if (m_text.empty() || FontSize <= 0) return;
    Fit();
    const TextStyle style{.FontSize = m_fittedSize,
                          .Align = AnchorsOf(Align).Center(),
                          .Fill = Tint,
                          .OutlineColor = OutlineColor,
                          .Outline = Outline,
                          .Shadow = Shadow,
                          .Look = CustomMaterial.get()};
    PaintText(batch, m_layout, UiRect::Of(Object()), style, state);
}

void Label::Fit() {
    Request request{m_text, UiRect::Of(Object()).Size(), FontSize, Wraps};
    // Colours, alignment, outline and shadow are not compared, as they do not affect the fit.
    if (request == m_fitted) return;
    m_fitted = std::move(request);
    const Vec2 room = m_fitted.Room;
    // Tries 40, 38, 36.1 and so on. The first size at or below the smallest is accepted even if
    // the text still sticks out, which also ends the loop.
    for (m_fittedSize = FontSize;; m_fittedSize *= kShrinkStep) {
        // The width limit is in font sizes too, so it grows as the text shrinks and the lines must
        // be broken anew.
        const auto maxWidth = Wraps && room.x > 0 ? std::optional(room.x / m_fittedSize) : std::nullopt;
        m_layout = TextLayout(m_text, Font::Current(), maxWidth);
        if (Fits(m_layout, m_fittedSize, room) || m_fittedSize <= kSmallestFontSize) return;
    }
}

}  // namespace platform
