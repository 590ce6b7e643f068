/*
 * Turns tagged text into lines of measured glyphs. The text is first read into one flat list, with
 * tags resolved into tints and tabs into spaces. That list is then split at line feeds, and each
 * paragraph is broken greedily to the width. Because tags are gone before breaking starts, they
 * take no room and a colour may run across several lines.
 */
#include "platform/ui/text/TextLayout.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <span>

#include "platform/core/text/Utf8.h"
#include "platform/ui/text/Font.h"

namespace platform {
namespace {

using Glyph = TextLayout::Glyph;

// Removes a colour tag from the front of `text` and applies it to the stack of open colours.
bool TakeColorTag(std::string_view& text, std::vector<Color>& open) {
    constexpr std::string_view kOpen = "<color=";
    constexpr std::string_view kClose = "</color>";
    // A closing tag with no colour open is not consumed, so it shows as plain text.
    if (text.starts_with(kClose) && !open.empty()) {
        open.pop_back();
        text.remove_prefix(kClose.size());
        return true;
    }
    if (!text.starts_with(kOpen)) return false;
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos) return false;
    const std::optional<Color> color = Color::Parse(text.substr(kOpen.size(), end - kOpen.size()));
    // `text` is still untouched here, so a tag whose colour cannot be parsed is read character by
    // character like other text.
    if (!color) return false;
    open.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

std::vector<Glyph> ReadGlyphs(std::string_view text, Font& font) {
    std::vector<Glyph> glyphs;
    std::vector<Color> open;
    while (!text.empty()) {
        if (TakeColorTag(text, open)) continue;
        char32_t character = TakeCodePoint(text);
        if (character == U'\r') continue;
        if (character == U'\t') character = U' ';
        const float advance = character == U'\n' ? 0 : font.Advance(character);
        // The innermost open colour wins; without one the tint stays empty and the painter uses
        // its own fill.
        glyphs.push_back({character, advance, open.empty() ? std::nullopt : std::optional(open.back())});
    }
    return glyphs;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kClosing = U"，。、；：！？）》」』】”’…,.;:!?)%";
    constexpr std::u32string_view kOpening = U"（《「『【“‘(";
    if (kClosing.find(after) != std::u32string_view::npos ||
        kOpening.find(before) != std::u32string_view::npos)
        return false;
    // No break comes before a space, so a run of spaces stays with the word it follows.
    return after != U' ' && (before == U' ' || IsFullWidth(before) || IsFullWidth(after));
}

// How many glyphs of a paragraph go on its first line. Spaces may hang over the edge, and a word wider
// than the line is cut.
std::size_t CountFitting(std::span<const Glyph> glyphs, float maxWidth) {
    // Summed advances can come out slightly above a width that was measured to fit exactly.
    constexpr float kRoundingSlack = 0.001f;
    std::size_t lastBreak = 0;
    float width = glyphs.empty() ? 0 : glyphs.front().Advance;
    for (std::size_t i = 1; i < glyphs.size(); ++i) {
        if (MayBreakBetween(glyphs[i - 1].Character, glyphs[i].Character)) lastBreak = i;
        width += glyphs[i].Advance;
        // With advances of 0.6 for letters and 0.25 for the space, "ab cd" in a width of 2 reaches
        // 2.05 at the "c". The last break is before that "c", so 3 glyphs are taken. Without a
        // break the word is cut at `i`, which is at least 1, so the caller's loop always advances.
        if (width > maxWidth + kRoundingSlack && glyphs[i].Character != U' ')
            return lastBreak > 0 ? lastBreak : i;
    }
    return glyphs.size();
}

void AppendParagraph(std::span<const Glyph> glyphs, float maxWidth, std::vector<TextLayout::Line>& lines) {
    // The body runs once even for an empty paragraph, so a blank line keeps its height.
    do {
        std::span<const Glyph> shown = glyphs.first(CountFitting(glyphs, maxWidth));
        glyphs = glyphs.subspan(shown.size());
        // Spaces are dropped only where the paragraph goes on; those at its very end stay and
        // count towards the width.
        while (!glyphs.empty() && !shown.empty() && shown.back().Character == U' ') {
            shown = shown.first(shown.size() - 1);
        }
        TextLayout::Line& line = lines.emplace_back();
        line.Glyphs.assign(shown.begin(), shown.end());
        for (const Glyph& glyph : shown) line.Width += glyph.Advance;
    } while (!glyphs.empty());
}

}  // namespace

TextLayout::TextLayout(std::string_view text, Font& font, std::optional<float> maxWidth) {
    const std::vector<Glyph> glyphs = ReadGlyphs(text, font);
    for (auto begin = glyphs.begin();;) {
        const auto end = std::ranges::find(begin, glyphs.end(), U'\n', &Glyph::Character);
        AppendParagraph({begin, end}, maxWidth.value_or(std::numeric_limits<float>::infinity()), m_lines);
        // This has to come before stepping over the line feed, since there is none after the last
        // paragraph. A text ending in a line feed therefore gets a final empty line.
        if (end == glyphs.end()) break;
        begin = end + 1;
    }
}

Vec2 TextLayout::Size() const {
    float width = 0;
    for (const Line& line : m_lines) width = std::max(width, line.Width);
    return {width, kLineHeight * static_cast<float>(m_lines.size())};
}

}  // namespace platform
