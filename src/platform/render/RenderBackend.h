#pragma once

#include <string_view>

#include "platform/render/assets/Bitmap.h"

namespace platform {

struct DrawList;

// What makes pixels: out of picture files, and out of draw lists.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // Both throw when the file is damaged. An SVG picture comes out at the given width and its own shape.
    virtual Bitmap DecodePng(std::string_view file) = 0;
    virtual Bitmap RasterizeSvg(std::string_view file, int width) = 0;

    virtual void Draw(const DrawList& list) = 0;
};

// Shows nothing, and takes every picture for one white pixel.
class NullRenderBackend : public RenderBackend {
public:
    Bitmap DecodePng(std::string_view) override { return WhitePixel(); }
    Bitmap RasterizeSvg(std::string_view, int) override { return WhitePixel(); }
    void Draw(const DrawList&) override {}

private:
    static Bitmap WhitePixel() { return {1, 1, {255, 255, 255, 255}}; }
};

}  // namespace platform
