/*
 * Finds an installed bold Chinese font through Fontconfig, then measures and draws its characters
 * with SDL_ttf. Both uses share one open face, so each sets the size it needs first, as the other
 * may have left a different one. Advances are cached as fractions of the font size, while glyphs
 * are drawn anew on each call.
 */
#include "platform/desktop/SystemFont.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "platform/ui/text/Font.h"

namespace platform {
namespace {

constexpr const char* kWantedFont = "Noto Sans CJK SC:bold:lang=zh-cn";
constexpr char32_t kChineseSample = U'战';
// Advances come back in whole pixels, so they are measured at a size where the rounding does not show.
constexpr int kMeasuringSize = 1000;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

struct FontFile {
    std::string Path;
    int FaceIndex = 0;
};

FontFile FindChineseFont() {
    const Owned<FcConfig> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    const Owned<FcPattern> wanted(FcNameParse(reinterpret_cast<const FcChar8*>(kWantedFont)),
                                  FcPatternDestroy);
    // Matching expects a pattern that has been through both substitutions: the configuration's
    // rules, then defaults for what is still unset.
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    const Owned<FcPattern> match(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);

    // Fontconfig always offers its nearest font, whether or not that has any Chinese in it.
    FcChar8* path = nullptr;
    FcCharSet* characters = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch ||
        FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &characters) != FcResultMatch ||
        !FcCharSetHasChar(characters, kChineseSample)) {
        throw std::runtime_error("No Chinese font is installed; install Noto Sans CJK SC (fonts-noto-cjk)");
    }
    // The path belongs to the match, which is freed on return, so it is copied here.
    FontFile file{reinterpret_cast<const char*>(path)};
    // One file may hold several faces. Where the pattern names none, the index stays 0.
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.FaceIndex);
    return file;
}

class TtfLibrary {
public:
    TtfLibrary() {
        if (TTF_Init() != 0) throw std::runtime_error(std::string("Cannot start SDL_ttf: ") + TTF_GetError());
    }
    TtfLibrary(const TtfLibrary&) = delete;
    TtfLibrary& operator=(const TtfLibrary&) = delete;
    ~TtfLibrary() { TTF_Quit(); }
};

// The part of an 8-bit surface that has ink on it.
SDL_Rect InkBounds(const SDL_Surface& surface) {
    // A union with an empty rectangle yields the other one, so the first inked pixel replaces this
    // instead of stretching it from the corner. Ink at (3, 2) and (5, 4) gives x 3, y 2 and a size
    // of 3 by 3; a blank surface stays empty.
    SDL_Rect bounds{};
    for (int y = 0; y < surface.h; ++y) {
        const std::uint8_t* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < surface.w; ++x) {
            const SDL_Rect pixel{x, y, 1, 1};
            if (row[x] != 0) SDL_UnionRect(&bounds, &pixel, &bounds);
        }
    }
    return bounds;
}

class TtfFont final : public Font {
public:
    explicit TtfFont(const FontFile& file)
        : m_face(TTF_OpenFontIndex(file.Path.c_str(), kMeasuringSize, file.FaceIndex), TTF_CloseFont) {
        if (!m_face) throw std::runtime_error("Cannot open the font " + file.Path + ": " + TTF_GetError());
        // Hinting would fit the outlines to the pixels of one size, and advances measured at 1000
        // would then suit other sizes less well.
        TTF_SetFontHinting(m_face.get(), TTF_HINTING_NONE);
    }

    float Advance(char32_t character) override {
        const auto [entry, isNew] = m_advances.try_emplace(character);
        if (isNew) {
            int advance = 0;
            TTF_SetFontSize(m_face.get(), kMeasuringSize);
            TTF_GlyphMetrics32(m_face.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
            // An advance of 556 pixels at size 1000 is kept as 0.556, to be multiplied by the size
            // in use. If the metrics fail, 0 is kept.
            entry->second = static_cast<float>(advance) / kMeasuringSize;
        }
        return entry->second;
    }

    GlyphBitmap Rasterize(char32_t character, int pixelSize) override {
        TTF_SetFontSize(m_face.get(), pixelSize);
        // The palette indices of a shaded surface are the coverage itself.
        const Owned<SDL_Surface> surface(
            TTF_RenderGlyph32_Shaded(m_face.get(), character, {255, 255, 255, 255}, {0, 0, 0, 255}),
            SDL_FreeSurface);
        if (!surface) return {};

        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(m_face.get(), character, &left, nullptr, nullptr, &top, nullptr);
        // The surface starts at the pen and the ascent, unless the glyph sticks out past them.
        const SDL_Rect ink = InkBounds(*surface);
        // The offsets run from the pen to the ink's left edge and from the baseline up to its top.
        // With an ascent of 30, a glyph top of 25 and ink from row 5, the latter is 30 - 5 = 25; a
        // glyph reaching 34 starts the surface there, so ink from row 0 gives 34.
        GlyphBitmap bitmap{
            ink.w, ink.h, SDL_min(left, 0) + ink.x, SDL_max(top, TTF_FontAscent(m_face.get())) - ink.y, {}};
        for (int y = ink.y; y < ink.y + ink.h; ++y) {
            const std::uint8_t* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
            // Copies just the inked columns, top row first and without the pitch's padding. A
            // blank glyph has no rows, so its coverage stays empty.
            bitmap.Coverage.insert(bitmap.Coverage.end(), row + ink.x, row + ink.x + ink.w);
        }
        return bitmap;
    }

private:
    // Declared before the face, so that SDL_ttf starts before the font is opened and stops after
    // it is closed.
    TtfLibrary m_library;
    Owned<TTF_Font> m_face;
    std::unordered_map<char32_t, float> m_advances;
};

}  // namespace

std::unique_ptr<Font> OpenSystemFont() {
    return std::make_unique<TtfFont>(FindChineseFont());
}

}  // namespace platform
