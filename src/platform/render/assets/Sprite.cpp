/*
 * Reads the size, border and pixels per unit from the bytes of a picture once, on construction,
 * and makes textures from the same bytes later. TextureAt turns the scale into a pixel width,
 * looks that width up in m_textures and rasterises only on a miss. A vector picture may gather one
 * texture for each width step, while a PNG has a single one under key 0.
 */
#include "platform/render/assets/Sprite.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/text/NumberText.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Rendering.h"

namespace platform {
namespace {

// Neighbouring steps differ by a factor of 2^(1/4), about 19 percent.
constexpr float kStepsPerDoubling = 4;
constexpr float kLargestSide = 4096;
// Only gradients and plain fills are stretched further than this, and those gain nothing from more pixels.
constexpr float kLargestScale = 8;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
// Eight signature bytes, then the length and type of the first chunk at four bytes each, put the
// width at byte 16 and the height at byte 20.
constexpr std::size_t kPngSizeOffset = 16;

float BigEndianAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    // Without the cast, a byte of 0x80 or more would be sign-extended where char is signed and
    // overwrite the higher bits. The bytes 00 00 01 2C give 300.
    for (const char byte : bytes.substr(offset, 4)) value = value << 8 | static_cast<unsigned char>(byte);
    return static_cast<float>(value);
}

std::string_view RootElement(std::string_view svg) {
    const std::size_t start = svg.find("<svg");
    if (start == std::string_view::npos) throw std::runtime_error("not an SVG or PNG picture");
    return svg.substr(start, svg.find('>', start) - start);
}

// Empty when the element has no such attribute.
std::vector<float> NumbersOf(std::string_view element, std::string_view attribute) {
    const std::string opening = fmt::format("{}=\"", attribute);
    std::size_t start = element.find(opening);
    // A match that follows a visible character is the tail of a longer name, as in
    // stroke-width="2" when looking for width. The element begins with "<svg", so a match has a
    // character before it.
    while (start != std::string_view::npos && element[start - 1] > ' ')
        start = element.find(opening, start + 1);
    if (start == std::string_view::npos) return {};

    start += opening.size();
    std::istringstream words{std::string(element.substr(start, element.find('"', start) - start))};
    std::vector<float> numbers;
    for (std::string word; words >> word;) {
        const std::optional<float> number = NumberText::ParseFloat(word);
        if (!number || !std::isfinite(*number) || *number < 0) {
            throw std::runtime_error(fmt::format("{}: expected a plain number", attribute));
        }
        numbers.push_back(*number);
    }
    return numbers;
}

// The fallback of 0 makes an attribute mandatory, because 0 fails the check below.
float PositiveNumberOf(std::string_view element, std::string_view attribute, float fallback = 0) {
    const std::vector<float> numbers = NumbersOf(element, attribute);
    const float number = numbers.empty() ? fallback : numbers.front();
    if (number <= 0) throw std::runtime_error(fmt::format("{}: expected a positive number", attribute));
    return number;
}

SpriteBorder BorderOf(std::string_view element) {
    const std::vector<float> sides = NumbersOf(element, "data-border");
    if (sides.empty()) return {};
    if (sides.size() == 1) return {sides[0], sides[0], sides[0], sides[0]};
    if (sides.size() == 4) return {sides[0], sides[1], sides[2], sides[3]};
    throw std::runtime_error("data-border: expected one number or four");
}

}  // namespace

// m_file is declared before m_isVector, so it already holds the content when the signature is
// compared.
Sprite::Sprite(std::string file) : m_file(std::move(file)), m_isVector(!m_file.starts_with(kPngSignature)) {
    if (m_isVector) {
        const std::string_view root = RootElement(m_file);
        m_size = {PositiveNumberOf(root, "width"), PositiveNumberOf(root, "height")};
        m_border = BorderOf(root);
        m_pixelsPerUnit = PositiveNumberOf(root, "data-pixels-per-unit", m_pixelsPerUnit);
        return;
    }
    // A file too short for both numbers leaves m_size at zero, which the check below turns into an
    // exception.
    if (m_file.size() >= kPngSizeOffset + 8) {
        m_size = {BigEndianAt(m_file, kPngSizeOffset), BigEndianAt(m_file, kPngSizeOffset + 4)};
    }
    if (m_size.x == 0 || m_size.y == 0) throw std::runtime_error("the PNG picture states no size");
}

const Texture& Sprite::TextureAt(float scale) const {
    // RasterWidth returns at least 1, so key 0 stays free for PNG pictures.
    const int width = m_isVector ? RasterWidth(scale) : 0;
    std::shared_ptr<Texture>& texture = m_textures[width];
    // The blank texture of a failed attempt is stored too, so the error is logged once for each
    // width and not on each draw.
    if (!texture) texture = Rasterize(width);
    return *texture;
}

int Sprite::RasterWidth(float scale) const {
    // A hair above a step is rounding noise, not a larger picture.
    const float step = std::ceil(std::log2(std::max(1 / m_size.x, scale)) * kStepsPerDoubling - 0.05f);
    const float limit = std::min(kLargestScale, kLargestSide / std::max(m_size.x, m_size.y));
    const float width = m_size.x * std::min(std::exp2(step / kStepsPerDoubling), limit);
    return std::max(static_cast<int>(std::lround(width)), 1);
}

std::shared_ptr<Texture> Sprite::Rasterize(int width) const {
    try {
        RenderBackend& backend = Rendering::Backend();
        const Bitmap bitmap = m_isVector ? backend.RasterizeSvg(m_file, width) : backend.DecodePng(m_file);
        auto texture = Texture::Create(Name(), bitmap.Width, bitmap.Height);
        texture->Write(0, 0, bitmap.Width, bitmap.Height, bitmap.Pixels);
        return texture;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Cannot draw the sprite {}: {}", Name(), error.what()));
        return Texture::Create(Name(), 1, 1);
    }
}

}  // namespace platform
