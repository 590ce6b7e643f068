#pragma once

#include <memory>

#include "platform/render/RenderBackend.h"

namespace platform {

// Draws with OpenGL ES 3.0 into a picture of its own, which can then be shown or read. The context must be
// current for as long as it lives.
class GlBackend : public RenderBackend {
public:
    GlBackend();
    ~GlBackend() override;

    Bitmap DecodePng(std::string_view file) override;
    Bitmap RasterizeSvg(std::string_view file, int width) override;
    void Draw(const DrawList& list) override;

    // These two take the picture drawn last.
    void CopyToWindow() const;
    Bitmap ReadPixels() const;

private:
    class Painter;

    std::unique_ptr<Painter> m_painter;
};

}  // namespace platform
