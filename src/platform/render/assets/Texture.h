#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

enum class TextureFormat {
    Rgba,          // four bytes a pixel, alpha premultiplied
    Coverage,      // one byte a pixel, drawn as white of that opacity: glyphs
    RenderTarget,  // filled by a camera; its pixels exist only in the back end
};

// A grid of pixels that triangles can be painted with. Row 0 lies at v = 0, which sprites and cameras use
// for the bottom of their picture. The pixels may be rewritten at any time: the back end notices the new
// version when it next draws the texture, and frees its copy once the texture is gone.
class Texture : public std::enable_shared_from_this<Texture> {
    struct Key {};

public:
    // Fully transparent at first. Throws unless both sides are positive.
    static std::shared_ptr<Texture> Create(std::string name, int width, int height,
                                           TextureFormat format = TextureFormat::Rgba);
    // Every texture that somebody still holds, oldest first.
    static std::vector<std::shared_ptr<Texture>> Live();

    Texture(Key, std::string name, int width, int height, TextureFormat format);

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Vec2 Size() const { return Vec2(m_width, m_height); }
    TextureFormat Format() const { return m_format; }

    // Replaces a rectangle with tightly packed rows, row y first. Throws unless they fit.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);
    std::span<const std::uint8_t> Pixels() const { return m_pixels; }
    std::uint64_t Version() const { return m_version; }

private:
    std::string m_name;
    int m_width;
    int m_height;
    TextureFormat m_format;
    std::vector<std::uint8_t> m_pixels;
    std::uint64_t m_version = 1;
};

}  // namespace platform
