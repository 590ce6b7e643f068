/*
 * Converts between encoded pictures and bitmaps whose rows run from the bottom up and whose
 * colours are already multiplied by alpha. Both decoders hand an owned surface to one conversion.
 * Saving turns the rows over again but does not divide by alpha, which is why it suits opaque
 * pictures.
 */
#include "platform/desktop/ImageFiles.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

namespace platform::ImageFiles {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Surface Own(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(std::string("bad picture: ") + SDL_GetError());
    return {surface, SDL_FreeSurface};
}

Stream Open(std::string_view file) {
    // The stream reads the caller's bytes in place, so they must outlive it.
    return {SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_RWclose};
}

// Surfaces have their top row first.
std::uint8_t* RowFromBottom(const SDL_Surface& surface, int row) {
    // With three rows, row 0 starts two pitches in. The pitch may exceed the width times four.
    return static_cast<std::uint8_t*>(surface.pixels) + std::ptrdiff_t{surface.h - 1 - row} * surface.pitch;
}

Bitmap ToBitmap(const Surface& decoded) {
    const Surface rgba = Own(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Bitmap bitmap{rgba->w, rgba->h, std::vector<std::uint8_t>(std::size_t{4} * rgba->w * rgba->h)};
    std::uint8_t* to = bitmap.Pixels.data();
    for (int row = 0; row < rgba->h; ++row) {
        const std::uint8_t* from = RowFromBottom(*rgba, row);
        for (int column = 0; column < rgba->w; ++column, from += 4, to += 4) {
            // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100, and
            // alpha 255 changes nothing.
            for (int channel = 0; channel < 3; ++channel) to[channel] = (from[channel] * from[3] + 127) / 255;
            to[3] = from[3];
        }
    }
    return bitmap;
}

}  // namespace

Bitmap DecodePng(std::string_view file) {
    // The loader leaves the stream open; as a temporary it lasts until the whole expression is
    // done, then closes.
    return ToBitmap(Own(IMG_LoadPNG_RW(Open(file).get())));
}

Bitmap RasterizeSvg(std::string_view file, int width) {
    // A height of 0 lets SDL_image derive it from the width and the picture's proportions.
    return ToBitmap(Own(IMG_LoadSizedSVG_RW(Open(file).get(), width, 0)));
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& path) {
    const Surface surface =
        Own(SDL_CreateRGBSurfaceWithFormat(0, bitmap.Width, bitmap.Height, 32, SDL_PIXELFORMAT_RGBA32));
    const std::size_t rowBytes = std::size_t{4} * bitmap.Width;
    for (int row = 0; row < bitmap.Height; ++row) {
        std::copy_n(bitmap.Pixels.data() + row * rowBytes, rowBytes, RowFromBottom(*surface, row));
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error("cannot write " + path.string() + ": " + SDL_GetError());
    }
}

}  // namespace platform::ImageFiles
