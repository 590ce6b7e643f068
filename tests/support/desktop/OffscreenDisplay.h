#pragma once

#include <filesystem>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/desktop/Window.h"
#include "platform/desktop/gl/GlBackend.h"
#include "platform/render/assets/Bitmap.h"

namespace support {

// A frame as it was drawn. Positions are screen points: pixels from the bottom left.
class Screenshot {
public:
    // How far two pictures of one size lie apart, in 255ths of a channel.
    struct Difference {
        int Largest = 0;     // in any channel of any pixel
        int PixelsOver = 0;  // with a channel off by more than the tolerance asked for
        // Those of them whose eight neighbours are all over it too, so never one at the border: a seam one
        // or two pixels wide, as where a kept depth meets a moving edge, has none, and any patch of 3 x 3 or
        // more that differs has some.
        int Interior = 0;
    };

    explicit Screenshot(platform::Bitmap bitmap) : m_bitmap(std::move(bitmap)) {}

    int Width() const { return m_bitmap.Width; }
    int Height() const { return m_bitmap.Height; }

    // Throws for a point off the screen.
    platform::Color At(platform::Vec2 point) const;
    // How many pixels of the area are within `tolerance` of the colour in each of red, green and blue.
    int Count(const platform::Rect& area, platform::Color color, float tolerance = 0.05f) const;
    // Throws for pictures of different sizes.
    Difference Compare(const Screenshot& other, int tolerance) const;
    // This picture faded, with the pixels off from the other by more than the tolerance in yellow and the
    // interior ones among them in magenta, for a person to see where two pictures differ.
    Screenshot DifferenceMask(const Screenshot& other, int tolerance) const;
    // This picture with the other's pixels in the area, which is clipped to the picture.
    Screenshot Pasted(const Screenshot& other, const platform::Rect& area) const;

    // Writes "screenshots/<name>.png" beside the test program, for a person to look at, and returns the path.
    std::filesystem::path Save(std::string_view name) const;

private:
    platform::Bitmap m_bitmap;
};

// The real renderer and the real font, without a display. Make it after the runtime and before anything is
// drawn; `Screen::SetSize` changes its size at any time.
class OffscreenDisplay {
public:
    OffscreenDisplay();

    // Draws the scene as it stands, without stepping a frame.
    Screenshot Capture() const;
    Screenshot LastPicture() const { return Screenshot(m_window.ReadPixels()); }
    platform::GlBackend& Backend() const { return m_window.Backend(); }

private:
    platform::Window m_window;
};

}  // namespace support
