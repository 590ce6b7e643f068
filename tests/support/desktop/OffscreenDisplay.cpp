/*
 * Opens the renderer's window on SDL's offscreen driver and hands out its frames as Screenshot
 * values. A Screenshot holds its own bitmap, and the methods that change pixels work on a copy and
 * return a new one. Compare and DifferenceMask share Classify, so the numbers of the one and the
 * colours of the other agree for the same pictures and tolerance.
 */
#include "support/desktop/OffscreenDisplay.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/desktop/ImageFiles.h"
#include "platform/desktop/SystemFont.h"
#include "platform/render/Rendering.h"
#include "platform/render/Screen.h"
#include "platform/ui/text/Font.h"
#include "support/ColorMatchers.h"

namespace support {

using namespace platform;

namespace {

Window OpenUnseenWindow() {
    // SDL looks at these variables as it starts up, so they are set before the window is made. The
    // last argument of 1 replaces a value that the environment already has.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);  // so that a test can still be interrupted
    return Window("test", Vec2Int(Screen::Size()));
}

}  // namespace

Color Screenshot::At(Vec2 point) const {
    if (!Rect{0, 0, static_cast<float>(Width()), static_cast<float>(Height())}.Contains(point)) {
        throw std::out_of_range("the point is off the screen");
    }
    // Four bytes a pixel, row after row, with the point cut to whole numbers: in a picture 100
    // wide, (3.7, 2) is column 3 of row 2 and starts at byte 4 * (2 * 100 + 3) = 812.
    const std::uint8_t* pixel =
        &m_bitmap
             .Pixels[4 * (static_cast<std::size_t>(point.y) * Width() + static_cast<std::size_t>(point.x))];
    return Color::FromRgb(pixel[0] << 16 | pixel[1] << 8 | pixel[2], static_cast<float>(pixel[3]) / 255);
}

int Screenshot::Count(const Rect& area, Color color, float tolerance) const {
    // The corners are cut to whole pixels and the upper ones are left out, so an area from x = 2
    // to x = 5 covers columns 2, 3 and 4. Nothing is clipped here: an area that reaches a whole
    // pixel or more past the picture makes At throw.
    const Vec2Int min(area.Min());
    const Vec2Int max(area.Max());
    int count = 0;
    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x)
            count += ColorDistance(At(Vec2(x, y)), color) <= tolerance ? 1 : 0;
    }
    return count;
}

namespace {

// An interior pixel is also over the tolerance, so a test for being off at all must compare with
// No and not with Over.
enum class Off : std::uint8_t { No, Over, Interior };

// For each pixel, whether it is off from the other picture by more than the tolerance, and if so whether
// it lies inside such a patch.
std::vector<Off> Classify(const Bitmap& mine, const Bitmap& theirs, int tolerance, int& largest) {
    if (mine.Width != theirs.Width || mine.Height != theirs.Height) {
        throw std::invalid_argument("the pictures differ in size");
    }
    const int width = mine.Width;
    const int height = mine.Height;
    std::vector<Off> off(static_cast<std::size_t>(width) * height, Off::No);
    largest = 0;
    for (std::size_t pixel = 0; pixel < off.size(); ++pixel) {
        int most = 0;
        // Alpha counts as well as the colours. The bytes are widened to int before the
        // subtraction, so 10 against 250 gives 240 and does not wrap.
        for (std::size_t channel = 4 * pixel; channel < 4 * pixel + 4; ++channel)
            most = std::max(most, std::abs(mine.Pixels[channel] - theirs.Pixels[channel]));
        largest = std::max(largest, most);
        if (most > tolerance) off[pixel] = Off::Over;
    }
    // A 3 x 3 erosion: the rows above and below first, then the neighbours along the row.
    const auto isOver = [&](int x, int y) { return off[static_cast<std::size_t>(y) * width + x] != Off::No; };
    // Marking in place does no harm, because isOver takes Interior for off too, and a marked pixel
    // still counts for its neighbours. The loops leave out the outermost rows and columns, so that
    // all eight neighbours exist. An off patch of 5 x 5 gets 3 x 3 = 9 interior pixels, and a
    // picture less than 3 wide or high gets none.
    for (int y = 1; y + 1 < height; ++y) {
        for (int x = 1; x + 1 < width; ++x) {
            bool inside = true;
            for (int dy = -1; dy <= 1 && inside; ++dy) {
                for (int dx = -1; dx <= 1 && inside; ++dx) inside = isOver(x + dx, y + dy);
            }
            if (inside) off[static_cast<std::size_t>(y) * width + x] = Off::Interior;
        }
    }
    return off;
}

}  // namespace

Screenshot::Difference Screenshot::Compare(const Screenshot& other, int tolerance) const {
    Difference difference;
    for (const Off each : Classify(m_bitmap, other.m_bitmap, tolerance, difference.Largest)) {
        // An interior pixel adds to both counts, so Interior is never more than PixelsOver.
        difference.PixelsOver += each != Off::No ? 1 : 0;
        difference.Interior += each == Off::Interior ? 1 : 0;
    }
    return difference;
}

Screenshot Screenshot::DifferenceMask(const Screenshot& other, int tolerance) const {
    int largest = 0;
    const std::vector<Off> off = Classify(m_bitmap, other.m_bitmap, tolerance, largest);
    Bitmap mask = m_bitmap;
    for (std::size_t pixel = 0; pixel < off.size(); ++pixel) {
        std::uint8_t* rgba = &mask.Pixels[4 * pixel];
        switch (off[pixel]) {
            case Off::No:
                // A matching pixel keeps a quarter of its brightness, 200 becoming 50, so that the
                // marks stand out from the picture.
                for (int channel = 0; channel < 3; ++channel) rgba[channel] /= 4;
                break;
            case Off::Over:
                rgba[0] = 255, rgba[1] = 255, rgba[2] = 0;
                break;
            case Off::Interior:
                rgba[0] = 255, rgba[1] = 0, rgba[2] = 255;
                break;
        }
        // The mask is made opaque whatever alpha the picture had, or marks on transparent pixels
        // would not show.
        rgba[3] = 255;
    }
    return Screenshot(std::move(mask));
}

Screenshot Screenshot::Pasted(const Screenshot& other, const Rect& area) const {
    if (Width() != other.Width() || Height() != other.Height()) {
        throw std::invalid_argument("the pictures differ in size");
    }
    // Clipping comes before the cut to whole pixels, since the row copies below check no bounds
    // themselves.
    const Rect clipped = area.Intersection({0, 0, static_cast<float>(Width()), static_cast<float>(Height())});
    const Vec2Int min(clipped.Min());
    const Vec2Int max(clipped.Max());
    Bitmap pasted = m_bitmap;
    for (int y = min.y; y < max.y; ++y) {
        // Both pictures have the same size, so one offset serves both: at a width of 100, row 2
        // from column 10 starts at byte 4 * 210 = 840.
        const std::size_t first = 4 * (static_cast<std::size_t>(y) * Width() + min.x);
        std::copy_n(other.m_bitmap.Pixels.begin() + static_cast<std::ptrdiff_t>(first), 4 * (max.x - min.x),
                    pasted.Pixels.begin() + static_cast<std::ptrdiff_t>(first));
    }
    return Screenshot(std::move(pasted));
}

std::filesystem::path Screenshot::Save(std::string_view name) const {
    // A slash in the name leads to a folder below "screenshots", which the next line creates as
    // well.
    std::filesystem::path path = Runtime::ExecutableFolder() / "screenshots" / (std::string(name) + ".png");
    std::filesystem::create_directories(path.parent_path());
    ImageFiles::SavePng(m_bitmap, path);
    return path;
}

// The window is opened in the initialiser, so it is there by the time the font is installed.
OffscreenDisplay::OffscreenDisplay() : m_window(OpenUnseenWindow()) {
    Font::Install(OpenSystemFont());
}

Screenshot OffscreenDisplay::Capture() const {
    Rendering::DrawFrame();
    return LastPicture();
}

}  // namespace support
