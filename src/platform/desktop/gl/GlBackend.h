#pragma once

#include <memory>
#include <optional>

#include "platform/core/Math.h"
#include "platform/render/RenderBackend.h"

namespace platform {

// Draws with OpenGL ES 3.0 into a picture of its own, which can then be shown or read, or straight into the
// window where the window keeps its picture from one swap to the next. The context must be current for as
// long as it lives.
//
// Without a graphics card every pixel is paid for by the processor, so by default it draws no more than
// changed: a list the same as the last one leaves the last picture standing, each pass keeps a picture of
// its static layer and layers of its settled UI, and a picture that changes in small parts is drawn again
// only there.
class GlBackend : public RenderBackend {
public:
    GlBackend();
    ~GlBackend() override;

    Bitmap DecodePng(std::string_view file) override;
    Bitmap RasterizeSvg(std::string_view file, int width) override;
    void Draw(const DrawList& list) override;

    enum class Drawing {
        Frugal,      // no more than changed
        Plain,       // every picture whole, all of it smoothed
        Unsmoothed,  // every picture whole, and nothing smoothed: only to see what smoothing does
    };
    void SetDrawing(Drawing drawing);
    // The size of the window's buffer, for pictures of that size to be drawn straight into it: it must then
    // keep its picture from one swap to the next and have a depth buffer. Nothing, for every picture to be
    // drawn into one of the back end's own and copied into the window.
    void DrawInWindow(std::optional<Vec2Int> buffer);
    // The size of the window's buffer, found by reading from it. A buffer that keeps its picture takes the
    // window's size, made anew, when it is first used after a swap; this use of it is then the first.
    // Nothing where the renderer does not leave alone what a read finds beyond the buffer.
    std::optional<Vec2Int> MeasureWindowBuffer() const;

    // Puts the picture drawn last into the window's back buffer, and says whether the window is still to be
    // given it: a picture that the window shows already is not copied and swapped in again.
    bool PutInWindow();
    // The window has lost what it showed, so the picture is to be shown again, and drawn whole again where
    // it is drawn in the window.
    void ForgetShown();
    // The picture drawn last.
    Bitmap ReadPixels() const;

private:
    class Painter;

    std::unique_ptr<Painter> m_painter;
};

}  // namespace platform
