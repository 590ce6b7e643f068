/*
 * Checks line breaking, colour tags, the shrinking of labels and the reuse of glyphs. The first
 * tests lay text out directly with the block font, whose fixed widths let the breaks be worked out
 * by hand. The label tests need a canvas, because the size of the text depends on its rectangle.
 */
#include <optional>
#include <string>
#include <vector>

#include "platform/render/assets/Texture.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/GlyphAtlas.h"
#include "platform/ui/text/TextLayout.h"
#include "platform/ui/widgets/Label.h"

namespace platform {
namespace {

// In the block font a Chinese character is 1 wide, a space 0.25 and any other character 0.6.
TextLayout LayOut(std::string_view text, std::optional<float> width = std::nullopt) {
    // The font ends with this call, so tests read only what was computed during layout. Without a
    // width nothing wraps.
    BlockFont font;
    return TextLayout(text, font, width);
}

// Ends every line with a bar, so that empty lines show up too.
std::u32string LinesOf(const TextLayout& layout) {
    std::u32string text;
    for (const TextLayout::Line& line : layout.Lines()) {
        for (const TextLayout::Glyph& glyph : line.Glyphs) text += glyph.Character;
        text += U'|';
    }
    return text;
}

TEST(TextWrapping, LinesBreakWhereAReaderExpects) {
    // A full stop may not begin a line nor an opening bracket end one, so a character or the
    // bracket moves down. In "持续120秒" the digits stay together: 2 + 3 * 0.6 = 3.8 is over 3. "one
    // two" takes 3.85 of 4, and the spaces at the break vanish. Even a width of 0.1 gets one
    // character per line, and a byte that is not UTF-8 becomes U+FFFD.
    const struct {
        const char* Text;
        float Width;
        const char32_t* Lines;
    } cases[] = {
        {"占领所有的塔", 4, U"占领所有|的塔|"},
        {"占领所有。塔", 4, U"占领所|有。塔|"},
        {"占领所（有）", 4, U"占领所|（有）|"},
        {"持续120秒", 3, U"持续|120秒|"},
        {"one two   three", 4, U"one two|three|"},
        {"abcdefg", 2, U"abc|def|g|"},
        {"塔楼", 0.1f, U"塔|楼|"},
        {"一\r\n\n二", 9, U"一||二|"},
        {"", 9, U"|"},
        {"a\xff", 9, U"a\uFFFD|"},
    };
    for (const auto& each : cases) EXPECT_EQ(LinesOf(LayOut(each.Text, each.Width)), each.Lines) << each.Text;
}

TEST(TextMarkup, ColoursNestAndTakeNoRoom) {
    const TextLayout layout = LayOut("一<color=#FF0000>二<color=#00ff00>三</color>四</color>五");
    std::vector<std::optional<Color>> tints;
    for (const TextLayout::Glyph& glyph : layout.Lines().at(0).Glyphs) tints.push_back(glyph.Tint);

    const Color red = Color::FromRgb(0xff0000);
    // After the inner tag closes, the fourth character is red again, not untinted.
    EXPECT_THAT(tints, testing::ElementsAre(std::nullopt, red, Color::FromRgb(0x00ff00), red, std::nullopt));
    EXPECT_EQ(layout.Size().x, 5);
}

TEST(TextMarkup, WhatIsNotAColourTagIsText) {
    // In turn: an unknown tag, an end without a start, a colour too short, and a tag never closed.
    EXPECT_EQ(LinesOf(LayOut("<b></color><color=#12><color=")), U"<b></color><color=#12><color=|");
}

class Labels : public UiTest<> {};

TEST_F(Labels, TextShrinksOnlyAsFarAsItsRectangleDemands) {
    BuildCanvas(
        R"({"Name": "Text", "Components": {"UiRect": {"Size": [200, 100]}, "Label": {"FontSize": 40}}})");
    Label& label = Get<Label>("Text");
    label.SetText("一二三四五");
    // Five characters at 40 fill the width of 200 exactly, so no shrinking is needed.
    EXPECT_EQ(label.FittedFontSize(), 40);
    label.SetText("一二三四五六七八九十");
    // Ten in one line allow at most 200 / 10 = 20. Wrapped, they fit at 40 as two lines of five.
    EXPECT_NEAR(label.FittedFontSize(), 19.5f, 0.6f);
    label.Wraps = true;
    EXPECT_EQ(label.FittedFontSize(), 40);
    label.SetText("一二三四五六七八九十一");
    // Eleven would need three lines at 40, which is too high. Six to a line fit from 200 / 6 =
    // 33.3 downwards.
    EXPECT_NEAR(label.FittedFontSize(), 32.5f, 0.9f);
    // An empty rectangle demands nothing, so the full size stays.
    Get<UiRect>("Text").SetSizeDelta({0, 0});
    EXPECT_EQ(label.FittedFontSize(), 40);
}

TEST_F(Labels, TheAtlasReusesGlyphsAndDoesNotGrowWithoutEnd) {
    GlyphAtlas atlas;
    const GlyphAtlas::Entry first = atlas.Find(U'塔', 20, 0);
    EXPECT_EQ(atlas.Find(U'塔', 20, 0).Uv, first.Uv);
    // A third argument of 2 adds 2 on each side, hence 4 in both directions.
    EXPECT_EQ(atlas.Find(U'塔', 20, 2).Area.Size(), first.Area.Size() + 4.0f);

    // Every glyph must get a page, yet the number of live textures stays bounded.
    for (char32_t i = 0; i < 400; ++i)
        ASSERT_TRUE(atlas.Find(U'一' + i, GlyphAtlas::kLargestPixelSize, 0).Page);
    EXPECT_LT(Texture::Live().size(), 16u);
}

}  // namespace
}  // namespace platform
