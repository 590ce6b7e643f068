#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/TriangleList.h"

namespace platform {

class Material;
class Texture;

// A corner of a flat triangle: pixels of the target from its bottom left, and a colour with straight alpha
// that multiplies the texture.
struct Vertex2D {
    Vec2 Position;
    Vec2 Uv;
    Color Tint;
};

// Collects the flat triangles that are drawn over a camera's picture or over the whole screen. What is
// added later covers what was added earlier. A shape joins an earlier draw call with the same texture when
// nothing in between overlaps it, so add a whole widget (a text with all its glyphs) in one call.
class Batch2D {
public:
    explicit Batch2D(TriangleList& output) : m_output(output) {}

    // Shapes added from now on show only inside the rectangle; none lifts the limit.
    void SetClip(const std::optional<Rect>& clip) { m_clip = clip; }

    // A null texture paints plain colour, a null material changes nothing. Either side of a triangle shows.
    void AddTriangles(std::span<const Vertex2D> vertices, std::span<const std::uint32_t> indices,
                      const Texture* texture, const Material* material = nullptr);
    // Four vertices for each quad, in order around it.
    void AddQuads(std::span<const Vertex2D> corners, const Texture* texture,
                  const Material* material = nullptr);

    // Writes what was collected to the output.
    void Finish();

private:
    struct Box {
        Vec2 Min, Max;
        bool Overlaps(const Box& other) const;
    };
    struct Run {
        PaintStyle Style;
        std::vector<std::uint32_t> Indices;
        std::vector<Box> Shapes;
    };

    Run& RunFor(const PaintStyle& style, const Box& shape);

    TriangleList& m_output;
    std::optional<Rect> m_clip;
    std::vector<Run> m_runs;
    std::vector<std::uint32_t> m_quadIndices;
};

}  // namespace platform
