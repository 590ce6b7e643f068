/*
 * Turns a model piece into a mesh by sweeping a flat outline through a stack of rings.
 * BuildPrimitive checks the sides and the size, on which later divisions rely; OutlineOf then
 * gives the corners in x and z, and RingsOf the heights, scales and colour blends. Sweep joins
 * neighbouring rings, closes the ends, and normalises the normals last, since until then they are
 * sums over triangles. The result has a single sub-mesh.
 */
#include "platform/render/assets/Primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace platform {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kMostSides = 128;

// Every primitive is an outline swept through a stack of rings.
struct Ring {
    // Multiplies the outline's corners; 0 draws the ring together into a point.
    Vec2 Scale;
    float Height;
    float Blend;  // 0 for the base colour, 1 for the top one
};

Vec2 OnCircle(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

// Goes round the four corners by growing angle, each an arc of a quarter turn. With 12 sides and a
// radius, an arc has 3 steps and 4 points, so the outline has 16; without a radius each corner is
// one point.
std::vector<Vec2> BoxOutline(const ModelPiece& piece, Vec2 half) {
    const int steps = piece.Round > 0 ? std::max(piece.Sides / 4, 1) : 0;
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        // The angle is the middle of the quarter, where neither sign can be 0: 45 degrees gives
        // (1, 1) and 135 gives (-1, 1). The arc's centre lies inside the box by the radius.
        const Vec2 center = glm::sign(OnCircle((corner + 0.5f) * kPi / 2)) * (half - piece.Round);
        for (int step = 0; step <= steps; ++step) {
            const float quarters = corner + static_cast<float>(step) / std::max(steps, 1);
            outline.push_back(center + OnCircle(quarters * kPi / 2) * piece.Round);
        }
    }
    return outline;
}

std::vector<Vec2> OutlineOf(const ModelPiece& piece) {
    const Vec2 size(piece.Size.x, piece.Size.z);
    if (piece.Shape == Primitive::Box) return BoxOutline(piece, size / 2.0f);

    std::vector<Vec2> outline;
    if (piece.Shape == Primitive::Prism) {
        if (piece.Outline.size() < 3)
            throw std::invalid_argument("a prism needs an outline of three corners");
        for (const Vec2& corner : piece.Outline) outline.push_back(corner * size);
        return outline;
    }
    // Half a side on from the front, so that a flat side faces the viewer.
    for (int side = 0; side < piece.Sides; ++side) {
        // With 4 sides the angles are -45, 45, 135 and 225 degrees. The corners lie on the ellipse
        // that fills the size, so flat sides fall a little inside it.
        outline.push_back(OnCircle(2 * kPi * (side + 0.5f) / piece.Sides - kPi / 2) * size / 2.0f);
    }
    return outline;
}

std::vector<Ring> CurvedRings(const ModelPiece& piece) {
    const bool whole = piece.Shape == Primitive::Sphere;
    // A sphere spans half a turn and a dome a quarter, so 12 sides give 6 and 3 bands, each 30
    // degrees high.
    const int bands = std::max(piece.Sides / (whole ? 2 : 4), 2);
    std::vector<Ring> rings;
    for (int band = 0; band <= bands; ++band) {
        const float along = static_cast<float>(band) / bands;
        const Vec2 point = OnCircle(whole ? (along - 0.5f) * kPi : along * kPi / 2);
        // A sphere's sine runs from -1 to 1 and is moved to 0 to 1, so that it stands on the
        // origin; a dome's already starts at 0.
        const float share = whole ? (point.y + 1) / 2 : point.y;
        // In floats the cosine at a pole is not quite 0. The exact 0 lets AddCap and AddTriangle
        // recognise the collapsed ring.
        const bool pole = band == bands || (whole && band == 0);
        rings.push_back({Vec2(pole ? 0 : point.x), share * piece.Size.y, share});
    }
    return rings;
}

std::vector<Ring> RingsOf(const ModelPiece& piece) {
    if (piece.Shape == Primitive::Sphere || piece.Shape == Primitive::Dome) return CurvedRings(piece);
    if (piece.Shape == Primitive::Disc) {
        // A single ring makes no bands, so the cap alone is the disc. With two, the band covers
        // the outer half and the cap fills the inner one.
        if (!piece.BaseTint) return {{Vec2(1), 0, 1}};
        return {{Vec2(1), 0, 0}, {Vec2(0.5f), 0, 1}};
    }
    const float height = piece.Size.y;
    if (height == 0) return {{Vec2(1), 0, 1}};
    if (piece.Bevel <= 0) return {{Vec2(1), 0, 0}, {piece.Taper, height, 1}};

    // The bevel is cut from both sides and turned into a share of the size: 0.1 on a width of 2
    // takes 0.1 off the scale.
    const Vec2 inset = 2 * piece.Bevel / Vec2(piece.Size.x, piece.Size.z);
    return {{Vec2(1), 0, 0}, {piece.Taper, height - piece.Bevel, 1}, {piece.Taper - inset, height, 1}};
}

// Collects the vertices and indices of one piece. It holds the piece by reference, so the piece
// must outlive it, and Build moves the buffers out, which is why it can be called only on an
// rvalue.
class Sweep {
public:
    explicit Sweep(const ModelPiece& piece) : m_piece(piece), m_outline(OutlineOf(piece)) {}

    Mesh Build() && {
        const std::vector<Ring> rings = RingsOf(m_piece);
        const bool ball = m_piece.Shape == Primitive::Sphere || m_piece.Shape == Primitive::Dome;
        const bool curved = ball || m_piece.Shape == Primitive::Cylinder ||
                            m_piece.Shape == Primitive::Disc || m_piece.Round > 0;
        if (!curved || m_piece.Faceted) {
            for (std::size_t i = 1; i < rings.size(); ++i) AddFacets(rings[i - 1], rings[i]);
        } else {
            AddSmoothBands(rings, ball);
        }
        if (!m_piece.Open) {
            m_piece.Hole == Vec2(0) ? AddCap(rings.back(), true) : AddRim(rings.back());
            if (m_piece.Turn.x != 0 || m_piece.Turn.z != 0) AddCap(rings.front(), false);
        }

        for (MeshVertex& vertex : m_vertices) {
            // A vertex that no triangle used still has a zero normal, which cannot be normalised.
            vertex.Normal = vertex.Normal == Vec3(0) ? kUp : glm::normalize(vertex.Normal);
        }
        // Colours run between the two tints, so one transparent end makes the whole piece
        // translucent.
        const bool translucent = m_piece.Tint.a < 1 || (m_piece.BaseTint && m_piece.BaseTint->a < 1);
        const SubMesh all{0, static_cast<std::uint32_t>(m_indices.size()), translucent};
        return {std::move(m_vertices), std::move(m_indices), {all}};
    }

private:
    std::uint32_t Corners() const { return static_cast<std::uint32_t>(m_outline.size()); }

    std::uint32_t AddVertex(const Ring& ring, Vec2 corner) {
        const Vec2 at = corner * ring.Scale;
        const Color color =
            Lerp(m_piece.BaseTint ? *m_piece.BaseTint : m_piece.Tint, m_piece.Tint, ring.Blend);
        m_vertices.push_back({.Position = {at.x, ring.Height, at.y},
                              .Normal = Vec3(0),
                              .Uv = {},
                              .Tint = PackedColor::From(color),
                              .CampShare = m_piece.Camp ? 1.0f : 0.0f,
                              .Glow = m_piece.Glow ? 1.0f : 0.0f});
        return static_cast<std::uint32_t>(m_vertices.size() - 1);
    }

    std::uint32_t AddRing(const Ring& ring) {
        const auto first = static_cast<std::uint32_t>(m_vertices.size());
        for (const Vec2& corner : m_outline) AddVertex(ring, corner);
        return first;
    }

    // Triangles that share a vertex share its normal, which is what makes a surface look smooth.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vec3 origin = m_vertices[a].Position;
        // The cross product is as long as twice the triangle's area, so larger triangles weigh
        // more in a shared normal. Triangles without area are dropped, such as half of each quad
        // that meets a pole.
        const Vec3 normal = glm::cross(m_vertices[b].Position - origin, m_vertices[c].Position - origin);
        if (normal == Vec3(0)) return;
        for (const std::uint32_t index : {a, b, c}) {
            m_vertices[index].Normal += normal;
            m_indices.push_back(index);
        }
    }

    // This corner order makes the normals point outwards for an outline that runs from x towards
    // z.
    void AddQuad(std::uint32_t low, std::uint32_t nextLow, std::uint32_t high, std::uint32_t nextHigh) {
        AddTriangle(low, high, nextLow);
        AddTriangle(nextLow, high, nextHigh);
    }

    // Each facet gets four vertices of its own, so no normal is shared and its edges stay sharp.
    void AddFacets(const Ring& lower, const Ring& upper) {
        for (std::uint32_t i = 0; i < Corners(); ++i) {
            const Vec2 corner = m_outline[i];
            const Vec2 next = m_outline[(i + 1) % Corners()];
            const std::uint32_t first = AddVertex(lower, corner);
            AddVertex(lower, next);
            AddVertex(upper, corner);
            AddVertex(upper, next);
            AddQuad(first, first + 1, first + 2, first + 3);
        }
    }

    void AddSmoothBands(const std::vector<Ring>& rings, bool joined) {
        std::uint32_t upper = 0;
        for (std::size_t band = 1; band < rings.size(); ++band) {
            // A ball's bands share the ring between them, so shading runs on across it: 3 bands
            // need 4 rings instead of 6. Otherwise the ring is added twice, which keeps the edge
            // between wall and bevel sharp.
            const std::uint32_t lower = joined && band > 1 ? upper : AddRing(rings[band - 1]);
            upper = AddRing(rings[band]);
            for (std::uint32_t i = 0; i < Corners(); ++i) {
                const std::uint32_t next = (i + 1) % Corners();
                AddQuad(lower + i, lower + next, upper + i, upper + next);
            }
        }
    }

    void AddRim(const Ring& ring) {
        // Both rings have the same height, so the band lies flat, from the outer edge in to the
        // hole.
        AddSmoothBands({ring, {ring.Scale * m_piece.Hole, ring.Height, ring.Blend}}, false);
    }

    void AddCap(const Ring& ring, bool top) {
        // A ring drawn in to a point or a line has no area to close, as on a full cone or at a
        // pole.
        if (ring.Scale.x == 0 || ring.Scale.y == 0) return;
        // Only a prism may be hollow at the sides, and so needs its fan to start from the middle.
        const std::uint32_t first = AddRing(ring);
        const std::uint32_t hub = m_piece.Shape == Primitive::Prism ? AddVertex(ring, {0, 0}) : first;
        // When the hub is the first corner, the first and last turns name it twice and AddTriangle
        // drops them, so 12 corners leave 10 triangles.
        for (std::uint32_t i = 0; i < Corners(); ++i) {
            const std::uint32_t next = first + (i + 1) % Corners();
            top ? AddTriangle(hub, next, first + i) : AddTriangle(hub, first + i, next);
        }
    }

    const ModelPiece& m_piece;
    std::vector<Vec2> m_outline;
    std::vector<MeshVertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
};

}  // namespace

Mesh BuildPrimitive(const ModelPiece& piece) {
    if (piece.Sides < 3 || piece.Sides > kMostSides)
        throw std::invalid_argument("a piece has 3 to 128 sides");
    if (piece.Size.x <= 0 || piece.Size.y < 0 || piece.Size.z <= 0) {
        throw std::invalid_argument("a piece needs a positive size");
    }
    return Sweep(piece).Build();
}

}  // namespace platform
