/*
 * Prepares vertices and styles for blended triangles and gathers the triangles into draw calls.
 */
#include "platform/render/TriangleList.h"

#include "platform/render/assets/Material.h"
#include "platform/render/assets/Texture.h"

namespace platform {

PaintVertex::PaintVertex(Vec3 position, Vec2 uv, Color tint, const Material* material)
    : Position(position), Uv(uv) {
    if (material) tint = tint * material->MainColor;
    // The material's colour is multiplied in beforehand because its alpha must scale the other
    // channels too: white at alpha 0.5 becomes 0.5 in all four.
    Tint = PackedColor::From({tint.r * tint.a, tint.g * tint.a, tint.b * tint.a, tint.a});
}

PaintStyle::PaintStyle(const Texture* texture, const Material* material)
    : Picture(texture ? texture->shared_from_this() : nullptr),
      Saturation(material ? material->Saturation : 1) {}

void TriangleList::Append(const PaintStyle& style, std::span<const std::uint32_t> indices) {
    // Only the last call may grow; joining an earlier one would change the blending order.
    if (Calls.empty() || Calls.back().Style != style) {
        Calls.push_back({style, static_cast<std::uint32_t>(Indices.size()), 0});
    }
    Calls.back().IndexCount += static_cast<std::uint32_t>(indices.size());
    Indices.insert(Indices.end(), indices.begin(), indices.end());
}

}  // namespace platform
