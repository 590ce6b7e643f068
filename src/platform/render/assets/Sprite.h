#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/types/Asset.h"
#include "platform/render/assets/Texture.h"

namespace platform {

// The margins of a sprite that keep their size when the rest is stretched, in the sprite's own pixels.
struct SpriteBorder {
    float Left = 0, Bottom = 0, Right = 0, Top = 0;
};

// A picture, loaded from an SVG or PNG file and rasterised on demand at the size it is drawn.
//
// The root element of an SVG file states `width` and `height` as plain numbers, and may add
//   data-border="24" or "left bottom right top"   margins for nine-slice drawing
//   data-pixels-per-unit="400"                    size in the world (100 when left out)
class Sprite : public Asset {
public:
    // `file` is the content of an SVG or PNG file. Throws when it is neither or states no size.
    explicit Sprite(std::string file);

    // In the sprite's own pixels, which for the UI are units of the reference layout.
    Vec2 Size() const { return m_size; }
    const SpriteBorder& Border() const { return m_border; }
    float PixelsPerUnit() const { return m_pixelsPerUnit; }

    // The picture with at least `scale` texels for each of the sprite's own pixels. It fills the texture,
    // (0, 0) being its bottom left corner. Nearby scales share a texture, so a sprite that is being scaled
    // is not rasterised every frame. A damaged picture is reported and stays transparent.
    const Texture& TextureAt(float scale) const;

private:
    int RasterWidth(float scale) const;
    std::shared_ptr<Texture> Rasterize(int width) const;

    std::string m_file;
    bool m_isVector = false;
    Vec2 m_size{0};
    SpriteBorder m_border;
    float m_pixelsPerUnit = 100;
    mutable std::map<int, std::shared_ptr<Texture>> m_textures;  // by width
};

}  // namespace platform
