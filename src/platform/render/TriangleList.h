#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/PackedColor.h"

namespace platform {

class Material;
class Texture;

// The two triangles of a quad whose corners are given in order around it.
inline constexpr std::array<std::uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

// A corner of an unlit, blended triangle, laid out as the back end uploads it.
struct PaintVertex {
    PaintVertex(Vec3 position, Vec2 uv, Color tint, const Material* material);

    Vec3 Position;
    Vec2 Uv;
    PackedColor Tint;  // alpha premultiplied

    bool operator==(const PaintVertex&) const = default;
};

// What triangles must have in common to be drawn in one call.
struct PaintStyle {
    PaintStyle(const Texture* texture, const Material* material);

    std::shared_ptr<const Texture> Picture;  // null for plain colour
    float Saturation = 1;
    bool Repeats = false;
    bool OnTop = false;  // not hidden by the meshes in front of it
    std::optional<Rect> Clip;

    bool operator==(const PaintStyle&) const = default;
};

// Unlit triangles that are blended in order: sprites, trails and particles in the world, or the UI.
struct TriangleList {
    struct Call {
        PaintStyle Style;
        std::uint32_t FirstIndex;
        std::uint32_t IndexCount;

        bool operator==(const Call&) const = default;
    };

    std::vector<PaintVertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<Call> Calls;

    // Adds triangles over vertices that are already there, to the last call if its style is the same.
    void Append(const PaintStyle& style, std::span<const std::uint32_t> indices);

    bool operator==(const TriangleList&) const = default;
};

}  // namespace platform
