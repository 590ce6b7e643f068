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
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);  // so that a test can still be interrupted
    return Window("test", Vec2Int(Screen::Size()));
}

}  // namespace

Color Screenshot::At(Vec2 point) const {
    if (!Rect{0, 0, static_cast<float>(Width()), static_cast<float>(Height())}.Contains(point)) {
        throw std::out_of_range("the point is off the screen");
    }
    const std::uint8_t* pixel =
        &m_bitmap
             .Pixels[4 * (static_cast<std::size_t>(point.y) * Width() + static_cast<std::size_t>(point.x))];
    return Color::FromRgb(pixel[0] << 16 | pixel[1] << 8 | pixel[2], static_cast<float>(pixel[3]) / 255);
}

int Screenshot::Count(const Rect& area, Color color, float tolerance) const {
    const Vec2Int min(area.Min());
    const Vec2Int max(area.Max());
    int count = 0;
    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x)
            count += ColorDistance(At(Vec2(x, y)), color) <= tolerance ? 1 : 0;
    }
    return count;
}

Screenshot::Difference Screenshot::Compare(const Screenshot& other, int tolerance) const {
    if (Width() != other.Width() || Height() != other.Height()) {
        throw std::invalid_argument("the pictures differ in size");
    }
    Difference difference;
    const std::vector<std::uint8_t>& mine = m_bitmap.Pixels;
    const std::vector<std::uint8_t>& theirs = other.m_bitmap.Pixels;
    for (std::size_t pixel = 0; pixel < mine.size(); pixel += 4) {
        int largest = 0;
        for (std::size_t channel = pixel; channel < pixel + 4; ++channel)
            largest = std::max(largest, std::abs(mine[channel] - theirs[channel]));
        difference.Largest = std::max(difference.Largest, largest);
        difference.PixelsOver += largest > tolerance ? 1 : 0;
    }
    return difference;
}

std::filesystem::path Screenshot::Save(std::string_view name) const {
    std::filesystem::path path = Runtime::ExecutableFolder() / "screenshots" / (std::string(name) + ".png");
    std::filesystem::create_directories(path.parent_path());
    ImageFiles::SavePng(m_bitmap, path);
    return path;
}

OffscreenDisplay::OffscreenDisplay() : m_window(OpenUnseenWindow()) {
    Font::Install(OpenSystemFont());
}

Screenshot OffscreenDisplay::Capture() const {
    Rendering::DrawFrame();
    return LastPicture();
}

}  // namespace support
