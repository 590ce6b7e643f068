/*
 * Merges flat shapes into few draw calls without changing what covers what. Vertices go to the
 * output at once, while indices gather in runs, one for each future draw call. Finish writes the
 * runs in order, so shapes added without a later Finish have vertices but are not drawn.
 */
#include "platform/render/Batch2D.h"

#include <algorithm>
#include <ranges>

namespace platform {
namespace {

// How many draw calls back a shape looks for one to join; it bounds the cost of the overlap tests.
constexpr int kRunsSearched = 12;

}  // namespace

bool Batch2D::Box::Overlaps(const Box& other) const {
    // Strict comparisons let boxes that merely share an edge count as apart, so neighbouring
    // shapes do not block merging.
    return Min.x < other.Max.x && other.Min.x < Max.x && Min.y < other.Max.y && other.Min.y < Max.y;
}

void Batch2D::AddTriangles(std::span<const Vertex2D> vertices, std::span<const std::uint32_t> indices,
                           const Texture* texture, const Material* material) {
    if (vertices.empty() || indices.empty()) return;

    const auto first = static_cast<std::uint32_t>(m_output.Vertices.size());
    Box shape{vertices.front().Position, vertices.front().Position};
    for (const Vertex2D& vertex : vertices) {
        shape = {glm::min(shape.Min, vertex.Position), glm::max(shape.Max, vertex.Position)};
        m_output.Vertices.emplace_back(Vec3(vertex.Position, 0), vertex.Uv, vertex.Tint, material);
    }

    PaintStyle style(texture, material);
    style.Clip = m_clip;
    Run& run = RunFor(style, shape);
    run.Shapes.push_back(shape);
    for (const std::uint32_t index : indices) run.Indices.push_back(first + index);
}

void Batch2D::AddQuads(std::span<const Vertex2D> corners, const Texture* texture, const Material* material) {
    m_quadIndices.clear();
    // Corners that do not fill a quad get no indices: of 10 corners, the quads at 0 and 4 are
    // drawn and the last two are not.
    for (std::uint32_t first = 0; first + 4 <= corners.size(); first += 4) {
        for (const std::uint32_t corner : kQuadIndices) m_quadIndices.push_back(first + corner);
    }
    AddTriangles(corners, m_quadIndices, texture, material);
}

void Batch2D::Finish() {
    for (const Run& run : m_runs) m_output.Append(run.Style, run.Indices);
    m_runs.clear();
}

Batch2D::Run& Batch2D::RunFor(const PaintStyle& style, const Box& shape) {
    for (Run& run : m_runs | std::views::reverse | std::views::take(kRunsSearched)) {
        // The style is tested before the overlap because a run may overlap itself: its indices
        // keep the order of adding. Passing over a run, however, would paint the new shape beneath
        // it, so the search ends at one that overlaps.
        if (run.Style == style) return run;
        if (std::ranges::any_of(run.Shapes, [&](const Box& other) { return other.Overlaps(shape); })) break;
    }
    return m_runs.emplace_back(Run{style, {}, {}});
}

}  // namespace platform
