/*
 * Turns a sprite or a plain colour into textured quads for the batch. Draw cuts the rectangle into
 * slices, maps their corners to the screen and sends them off as quads when the picture is full.
 * For a partial fill it first clips those quads, already in screen coordinates, against a wedge
 * around the centre and sends triangles instead.
 */
#include "platform/ui/widgets/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

#include "platform/render/assets/Sprite.h"
#include "platform/ui/Quad.h"
#include "platform/ui/UiEffect.h"
#include "platform/ui/UiRect.h"

namespace platform {
namespace {

using Polygon = std::vector<Vertex2D>;

// The four lines each way that cut a picture into nine slices, on the rectangle and on the sprite.
struct Slicing {
    std::array<Vec2, 4> Positions;
    std::array<Vec2, 4> Uvs;
    // Local units for each pixel of the sprite, where it must be sharp.
    float Magnification;
};

Slicing Slice(const Rect& area, const Sprite* sprite, float borderScale) {
    const SpriteBorder border = sprite ? sprite->Border() : SpriteBorder();
    const Vec2 size = sprite ? sprite->Size() : Vec2(1);
    const Vec2 low(border.Left, border.Bottom);
    const Vec2 high(border.Right, border.Top);
    // The lower bound avoids a division by zero on an axis without a border; the room there comes
    // out huge and limits nothing.
    const Vec2 room = area.Size() / glm::max(low + high, 1e-6f);
    const Vec2 stretch = area.Size() / size;
    // Without a border the lines fall together in pairs and leave one cell, so the larger stretch
    // counts. With one, a border of 10 pixels on both sides of a rectangle 15 wide has room 0.75,
    // so the two edges shrink to 7.5 and just meet.
    const float scale =
        low + high == Vec2(0) ? std::max(stretch.x, stretch.y) : std::min({borderScale, room.x, room.y});
    return {{area.Min(), area.Min() + low * scale, area.Max() - high * scale, area.Max()},
            {Vec2(0), low / size, 1.0f - high / size, Vec2(1)},
            scale};
}

std::vector<Vertex2D> QuadsOf(const Slicing& slicing, Color tint, const ScreenMapping& mapping) {
    std::vector<Vertex2D> corners;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Rect::FromCorners({lines[column].x, lines[row].y},
                                         {lines[column + 1].x, lines[row + 1].y});
            };
            // Zero borders, or borders that use up the whole rectangle, leave cells without area.
            if (cell(slicing.Positions).IsEmpty()) continue;
            const auto quad = QuadOf(cell(slicing.Positions), cell(slicing.Uvs), tint, mapping);
            corners.insert(corners.end(), quad.begin(), quad.end());
        }
    }
    return corners;
}

// The part of a convex polygon that lies to the left of a line.
Polygon KeepLeftOf(std::span<const Vertex2D> polygon, Vec2 point, Vec2 direction) {
    // Positive on the left of the line, zero on it, negative on the right.
    const auto side = [&](const Vertex2D& vertex) {
        return glm::dot(vertex.Position - point, Vec2(-direction.y, direction.x));
    };
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex2D& from = polygon[i];
        const Vertex2D& to = polygon[(i + 1) % polygon.size()];
        if (side(from) >= 0) kept.push_back(from);
        // An edge that crosses the line adds the crossing point. The signs differ here, so the
        // division below cannot be by zero: sides 3 and -1 give 0.75 of the way.
        if ((side(from) >= 0) == (side(to) >= 0)) continue;
        const float way = side(from) / (side(from) - side(to));
        kept.push_back({glm::mix(from.Position, to.Position, way), glm::mix(from.Uv, to.Uv, way), from.Tint});
    }
    return kept;
}

struct Triangles {
    std::vector<Vertex2D> Vertices;
    std::vector<std::uint32_t> Indices;

    // Needs a convex polygon in order around its edge. Four corners give triangles 0-1-2 and
    // 0-2-3, counted from the first new vertex; fewer than three points give no triangle.
    void AddFan(const Polygon& polygon) {
        const auto first = static_cast<std::uint32_t>(Vertices.size());
        Vertices.insert(Vertices.end(), polygon.begin(), polygon.end());
        for (std::uint32_t i = 2; i < polygon.size(); ++i)
            Indices.insert(Indices.end(), {first, first + i - 1, first + i});
    }
};

// What lies within `turns` anticlockwise from the top. Half a turn at a time keeps the pieces convex.
Triangles CutWedge(std::span<const Vertex2D> quads, Vec2 center, float turns) {
    // The direction of a clock hand after an anticlockwise turn, with y upward: 0 points up, 0.25
    // points left.
    const auto hand = [](float turn) {
        const float angle = turn * 2 * std::numbers::pi_v<float>;
        return Vec2(-std::sin(angle), std::cos(angle));
    };
    Triangles wedge;
    for (const float start : {0.0f, 0.5f}) {
        for (std::size_t i = 0; start < turns && i < quads.size(); i += 4) {
            // The second cut uses the reversed end hand, so that what lies before it is kept. For
            // 0.75 turns the first pass keeps the left half and the second the lower right
            // quarter.
            const Polygon half = KeepLeftOf(quads.subspan(i, 4), center, hand(start));
            wedge.AddFan(KeepLeftOf(half, center, -hand(std::min(turns, start + 0.5f))));
        }
    }
    return wedge;
}

}  // namespace

void Image::Describe(TypeBuilder<Image>& type) {
    type.Base<Graphic>()
        .Field("Sprite", &Image::Picture)
        .Field("FillAmount", &Image::FillAmount)
        .Field("BorderScale", &Image::BorderScale);
}

void Image::Draw(Batch2D& batch, const UiState& state) {
    const Rect area = UiRect::Of(Object());
    if (area.IsEmpty() || Tint.a <= 0 || FillAmount <= 0) return;
    const Slicing slicing = Slice(area, Picture.get(), BorderScale);
    const std::vector<Vertex2D> quads = QuadsOf(slicing, Tint * state.Tint, state.Shown);
    // Sharpness follows Placed, while the corners follow Shown, so an effect that scales just
    // Shown, as PopIn does, asks for no other texture.
    const Texture* texture =
        Picture ? &Picture->TextureAt(slicing.Magnification * state.Placed.Scale()) : nullptr;
    if (FillAmount >= 1) return batch.AddQuads(quads, texture, CustomMaterial.get());

    const Triangles wedge = CutWedge(quads, state.Shown.ToScreen(area.Center()), FillAmount);
    batch.AddTriangles(wedge.Vertices, wedge.Indices, texture, CustomMaterial.get());
}

}  // namespace platform
