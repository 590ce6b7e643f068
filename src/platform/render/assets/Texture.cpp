/*
 * Creates textures and keeps a registry of them in a runtime slot. The registry holds weak
 * pointers, so it keeps no texture alive, and Live returns strong ones for those that remain.
 * Write changes the pixels in place and raises the version, by which a copy elsewhere can be told
 * to be stale.
 */
#include "platform/render/assets/Texture.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Runtime.h"

namespace platform {
namespace {

struct TextureRegistry {
    std::vector<std::weak_ptr<Texture>> Textures;
};

// The 0 for a render target leaves its pixel vector empty and makes Write reject it.
std::size_t BytesPerPixel(TextureFormat format) {
    switch (format) {
        case TextureFormat::Rgba:
            return 4;
        case TextureFormat::Coverage:
            return 1;
        case TextureFormat::RenderTarget:
            break;
    }
    return 0;
}

}  // namespace

std::shared_ptr<Texture> Texture::Create(std::string name, int width, int height, TextureFormat format) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("texture \"" + name + "\" has no area");
    auto texture = std::make_shared<Texture>(Key{}, std::move(name), width, height, format);

    auto& textures = Runtime::Slot<TextureRegistry>().Textures;
    // Sweeping only when the vector is about to grow spares most calls the scan. The erasure keeps
    // the order, on which Live relies.
    if (textures.size() == textures.capacity()) {
        std::erase_if(textures, [](const auto& entry) { return entry.expired(); });
    }
    textures.push_back(texture);
    return texture;
}

std::vector<std::shared_ptr<Texture>> Texture::Live() {
    std::vector<std::shared_ptr<Texture>> live;
    for (const auto& entry : Runtime::Slot<TextureRegistry>().Textures) {
        if (auto texture = entry.lock()) live.push_back(std::move(texture));
    }
    return live;
}

Texture::Texture(Key, std::string name, int width, int height, TextureFormat format)
    : m_name(std::move(name)),
      m_width(width),
      m_height(height),
      m_format(format),
      m_pixels(BytesPerPixel(format) * width * height) {}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
    const std::size_t pixelBytes = BytesPerPixel(m_format);
    // Subtracting from the texture's side avoids the overflow that x + width could cause.
    const bool inside =
        x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= m_width - x && height <= m_height - y;
    if (!inside || pixelBytes == 0 || pixels.size() != pixelBytes * width * height) {
        throw std::invalid_argument("the pixels do not fit texture \"" + m_name + "\"");
    }
    const std::size_t rowBytes = pixelBytes * width;
    for (std::size_t row = 0; row < static_cast<std::size_t>(height); ++row) {
        // In an Rgba texture 10 wide, row 1 of a block at (2, 3) starts at byte ((3 + 1) * 10 + 2)
        // * 4 = 168.
        std::ranges::copy(pixels.subspan(row * rowBytes, rowBytes),
                          m_pixels.data() + ((y + row) * m_width + x) * pixelBytes);
    }
    ++m_version;
}

}  // namespace platform
