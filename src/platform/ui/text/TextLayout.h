#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Font;

// A text broken into lines. Lengths are fractions of the font size, so one layout serves every scale.
//
// A line may break at a space and between Chinese characters, but never before closing or after opening
// punctuation. `<color=#RRGGBB>` or `<color=#RRGGBBAA>` colours what follows up to its `</color>`; anything
// else in angle brackets is plain text.
class TextLayout {
public:
    struct Glyph {
        char32_t Character = 0;
        float Advance = 0;
        std::optional<Color> Tint;
    };

    struct Line {
        std::vector<Glyph> Glyphs;
        float Width = 0;
    };

    static constexpr float kLineHeight = 1.3f;
    // From the top of a line down to its baseline; it centres a Chinese character in the line.
    static constexpr float kBaseline = kLineHeight / 2 + 0.38f;

    TextLayout() = default;
    // Without `maxWidth`, only a line feed starts a new line.
    TextLayout(std::string_view text, Font& font, std::optional<float> maxWidth);

    const std::vector<Line>& Lines() const { return m_lines; }
    Vec2 Size() const;

private:
    std::vector<Line> m_lines;
};

}  // namespace platform
