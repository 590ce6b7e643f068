#pragma once

#include <string>
#include <utility>

#include "platform/ui/Graphic.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/text/TextLayout.h"

namespace platform {

// A text in its rectangle, sharp at any scale, with `<color=#RRGGBB>` mark-up. A text that is too big for
// the rectangle is set smaller until it fits; a rectangle without a size sets no limit.
//
//     "Label": { "Text": "开始", "FontSize": 56, "Outline": 5, "Shadow": 4 }
//     "Label": { "Color": "#22305c", "Align": "TopLeft", "Wraps": true }
class Label : public Graphic {
public:
    static void Describe(TypeBuilder<Label>& type);

    float FontSize = 40;
    Anchor Align = Anchor::Center;
    bool Wraps = false;
    // The width of the outline, and how far below the text a copy of the outline lies, in UI units.
    float Outline = 0;
    float Shadow = 0;
    Color OutlineColor = Color::FromRgb(0x22305c);

    const std::string& Text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }

    // The size that the text is really set in.
    float FittedFontSize();

    void Draw(Batch2D& batch, const UiState& state) override;

private:
    // Everything that the breaking and shrinking of lines depends on.
    struct Request {
        std::string Text;
        Vec2 Room{0};
        float FontSize = 0;
        bool Wraps = false;

        bool operator==(const Request&) const = default;
    };

    void Fit();

    std::string m_text;
    Request m_fitted;
    TextLayout m_layout;
    float m_fittedSize = 0;
};

}  // namespace platform
