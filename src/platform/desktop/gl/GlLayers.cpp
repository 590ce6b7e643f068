/*
 * Works out which 16-pixel squares of a picture have something in them or have changed, and uses
 * that to draw less. TileMask turns boxes, UI triangles and meshes seen through a camera into
 * marked squares, and gives them back as rectangles. GlLayerPainter turns such rectangles into
 * triangles that copy, blend or clear parts of the bound target. GlUiLayers compares each list of
 * UI calls with the one before, draws settled runs into pictures and returns the steps that
 * replace the calls. BatchMotion counts in the same way how long mesh batches have kept still.
 * Both count frames by their own calls, so each should be called once per picture.
 */
#include "platform/desktop/gl/GlLayers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>

#include "platform/desktop/gl/GlShaders.h"
#include "platform/render/assets/Mesh.h"
#include "platform/render/assets/Texture.h"

namespace platform {

// A null picture counts as not filled, so callers can pass the picture of an untextured call as it
// is.
bool IsFilledByCamera(const Texture* picture) {
    return picture && picture->Format() == TextureFormat::RenderTarget;
}

namespace {

// A layer laid over the picture costs about as much as one call that covers the same squares. Keeping
// calls pays only when they cover clearly more than that.
constexpr double kWorthKeeping = 1.5;

// One triangle of a UI call in pixels. The clip is a reference into the call's style, so a
// Triangle must not outlive the list it came from.
struct Triangle {
    std::array<Vec2, 3> Corners;
    const std::optional<Rect>& Clip;

    Vec2 Min() const { return glm::min(glm::min(Corners[0], Corners[1]), Corners[2]); }
    Vec2 Max() const { return glm::max(glm::max(Corners[0], Corners[1]), Corners[2]); }
};

// Visits the triangles of the calls from firstCall up to, but not including, endCall. Indices left
// over at the end of a call that make no full triangle are skipped: with 7 indices, two triangles
// are visited.
template <class Visit>
void ForEachTriangle(const TriangleList& list, std::size_t firstCall, std::size_t endCall, Visit visit) {
    for (std::size_t call = firstCall; call < endCall; ++call) {
        const TriangleList::Call& each = list.Calls[call];
        for (std::uint32_t i = each.FirstIndex; i + 2 < each.FirstIndex + each.IndexCount; i += 3) {
            const auto at = [&](std::uint32_t k) { return Vec2(list.Vertices[list.Indices[k]].Position); };
            visit(Triangle{{at(i), at(i + 1), at(i + 2)}, each.Style.Clip});
        }
    }
}

// The corners of a rectangle, cut to the clip where there is one.
std::pair<Vec2, Vec2> Clipped(Vec2 min, Vec2 max, const std::optional<Rect>& clip) {
    // Where the box and the clip do not meet, the result has a min beyond its max. Callers have to
    // check for that or cut the size to zero.
    if (!clip) return {min, max};
    return {glm::max(min, clip->Min()), glm::min(max, clip->Max())};
}

// Roughly how many pixels the calls paint: each triangle counts for the share of its box that lies on
// the picture.
double PaintedArea(const TriangleList& list, std::size_t firstCall, std::size_t endCall, Vec2 size) {
    double area = 0;
    ForEachTriangle(list, firstCall, endCall, [&](const Triangle& triangle) {
        const Vec2 min = triangle.Min();
        const Vec2 max = triangle.Max();
        const auto [shownMin, shownMax] = Clipped(glm::max(min, Vec2(0)), glm::min(max, size), triangle.Clip);
        const Vec2 box = max - min;
        const Vec2 shown = glm::max(shownMax - shownMin, Vec2(0));
        // A triangle without width or height paints nothing, and would divide by zero below.
        if (box.x <= 0 || box.y <= 0) return;
        const Vec2 a = triangle.Corners[1] - triangle.Corners[0];
        const Vec2 b = triangle.Corners[2] - triangle.Corners[0];
        // Half the cross product is the triangle's area, scaled by the share of its box that
        // shows. A right triangle with sides of 100 has an area of 5000; with half of its box
        // clipped away it counts for 2500. Triangles that overlap each count in full, which is
        // what makes a layer pay.
        area += std::abs(a.x * b.y - a.y * b.x) / 2 * (shown.x * shown.y) / (box.x * box.y);
    });
    return area;
}

// Takes down the texture versions as they stand now. Two lists may point to the same texture, so
// reading the version through the older list later would give the new number and hide the change.
// Calls without a texture get 0.
std::vector<std::uint64_t> CallVersions(const TriangleList& list) {
    std::vector<std::uint64_t> versions;
    versions.reserve(list.Calls.size());
    for (const TriangleList::Call& call : list.Calls)
        versions.push_back(call.Style.Picture ? call.Style.Picture->Version() : 0);
    return versions;
}

// Whether call i draws the same in two lists, with their textures as they stood for each.
bool IsSameCall(const TriangleList& now, const std::vector<std::uint64_t>& nowVersions, std::size_t i,
                const TriangleList& then, const std::vector<std::uint64_t>& thenVersions) {
    if (i >= then.Calls.size()) return false;
    const TriangleList::Call& a = now.Calls[i];
    const TriangleList::Call& b = then.Calls[i];
    // Such a picture changes without a new version, so a call that shows it counts as changed in
    // each frame and does not settle into a layer.
    if (IsFilledByCamera(a.Style.Picture.get())) return false;
    if (a.Style != b.Style || a.IndexCount != b.IndexCount || nowVersions[i] != thenVersions[i]) return false;
    // Compares the vertices that the indices lead to, not the indices themselves. A call whose
    // vertices merely moved to another place in the list, because an earlier call grew, is still
    // the same. The equal index counts checked above keep both reads within their calls.
    for (std::uint32_t k = 0; k < a.IndexCount; ++k) {
        if (now.Vertices[now.Indices[a.FirstIndex + k]] != then.Vertices[then.Indices[b.FirstIndex + k]])
            return false;
    }
    return true;
}

}  // namespace

// Rounds up, so that a last partial square is counted: a width of 100 gives (100 + 15) / 16 = 7
// columns, the last of them 4 pixels wide. All squares start unmarked.
TileMask::TileMask(int width, int height)
    : m_width(width),
      m_height(height),
      m_columns((width + kTile - 1) / kTile),
      m_rows((height + kTile - 1) / kTile),
      m_marked(static_cast<std::size_t>(m_columns) * m_rows) {}

// Both ends of the result are included. A box from x = 10 to x = 32 gives columns 0 to 2, since a
// box that ends just on a border also takes the square beyond it: rather one too many than one too
// few. A box turned inside out, as an empty clip leaves it, gives none.
std::optional<TileMask::Squares> TileMask::SquaresOf(Vec2 min, Vec2 max) const {
    if (max.x < 0 || max.y < 0 || min.x > m_width || min.y > m_height || min.x > max.x || min.y > max.y)
        return std::nullopt;
    // Cut to the squares that exist, so callers can index the marks without checks of their own.
    // In a mask of no size the right end becomes -1 and loops over the squares do not run.
    return Squares{std::max(static_cast<int>(std::floor(min.x)) / kTile, 0),
                   std::max(static_cast<int>(std::floor(min.y)) / kTile, 0),
                   std::min(static_cast<int>(std::ceil(max.x)) / kTile, m_columns - 1),
                   std::min(static_cast<int>(std::ceil(max.y)) / kTile, m_rows - 1)};
}

void TileMask::Mark(Vec2 min, Vec2 max) {
    const std::optional<Squares> squares = SquaresOf(min, max);
    if (!squares) return;
    for (int row = squares->Bottom; row <= squares->Top; ++row) {
        for (int column = squares->Left; column <= squares->Right; ++column)
            m_marked[row * m_columns + column] = true;
    }
}

bool TileMask::Touches(Vec2 min, Vec2 max) const {
    const std::optional<Squares> squares = SquaresOf(min, max);
    if (!squares) return false;
    for (int row = squares->Bottom; row <= squares->Top; ++row) {
        for (int column = squares->Left; column <= squares->Right; ++column) {
            if (m_marked[row * m_columns + column]) return true;
        }
    }
    return false;
}

void TileMask::MarkTriangle(const std::array<Vec2, 3>& corners, Vec2 min, Vec2 max, float margin) {
    const std::optional<Squares> squares = SquaresOf(min, max);
    if (!squares) return;
    const auto [left, bottom, right, top] = *squares;

    // A square that lies beyond one of the edges, with the margin, is left out; a long thin triangle
    // across the picture touches few of the squares in its box.
    struct Axis {
        Vec2 Normal;
        float Low, High;
    };
    // For each edge, the range that the triangle covers along the edge's normal. A square whose
    // own range along one of the normals lies apart from it cannot touch the triangle. The upright
    // and level directions need no axis here, as the box has already limited the squares.
    std::array<Axis, 3> axes{};
    for (std::size_t edge = 0; edge < 3; ++edge) {
        const Vec2 along = corners[(edge + 1) % 3] - corners[edge];
        const Vec2 normal(along.y, -along.x);
        float low = std::numeric_limits<float>::max();
        float high = std::numeric_limits<float>::lowest();
        for (const Vec2& corner : corners) {
            low = std::min(low, glm::dot(normal, corner));
            high = std::max(high, glm::dot(normal, corner));
        }
        // The normals are not brought to length 1, so a margin in pixels has to be scaled by their
        // length: for an edge of (30, 40) the length is 50, and a margin of 2 becomes 100. An edge
        // of no length gives zeros throughout and rules out no square.
        const float slack = margin * glm::length(normal);
        axes[edge] = {normal, low - slack, high + slack};
    }
    constexpr float kHalf = kTile / 2.0f;
    for (int row = bottom; row <= top; ++row) {
        for (int column = left; column <= right; ++column) {
            const Vec2 centre((column + 0.5f) * kTile, (row + 0.5f) * kTile);
            const bool touches = std::ranges::all_of(axes, [&](const Axis& axis) {
                // How far the square extends from its centre along this normal. For the normal
                // (40, -30) that is 8 * (40 + 30) = 560, in the same scale as Low and High.
                const float reach = kHalf * (std::abs(axis.Normal.x) + std::abs(axis.Normal.y));
                const float at = glm::dot(axis.Normal, centre);
                return at + reach >= axis.Low && at - reach <= axis.High;
            });
            if (touches) m_marked[row * m_columns + column] = true;
        }
    }
}

void TileMask::MarkTriangles(const TriangleList& triangles, std::size_t firstCall, std::size_t endCall) {
    ForEachTriangle(triangles, firstCall, endCall, [&](const Triangle& triangle) {
        // Grown by a pixel on each side before the clip is applied, so the margin does not reach
        // outside the clip. The same pixel is passed on as the margin for the edges.
        const auto [min, max] = Clipped(triangle.Min() - 1.0f, triangle.Max() + 1.0f, triangle.Clip);
        if (min.x < max.x && min.y < max.y) MarkTriangle(triangle.Corners, min, max, 1);
    });
}

// On false the pixels may be filled in part and must not be used.
bool TileMask::ToPixels(std::span<const Vec3, 3> points, const Mat4& viewProjection,
                        std::array<Vec2, 3>& pixels) const {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec4 clip = viewProjection * Vec4(points[i], 1);
        if (clip.w <= 1e-6f) return false;
        // Dividing by w gives -1 to 1 across the picture, which is moved to 0 to 1 and then
        // scaled: 0 lands in the middle, at pixel 400 of a width of 800.
        pixels[i] = (Vec2(clip) / clip.w + 1.0f) / 2.0f * Vec2(m_width, m_height);
    }
    return true;
}

// The box is grown by kSmoothingReach on all sides and may extend beyond the picture; SquaresOf
// cuts it.
std::pair<Vec2, Vec2> TileMask::OnPicture(std::span<const Vec3> points, const Mat4& viewProjection) const {
    const Vec2 size(m_width, m_height);
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max(std::numeric_limits<float>::lowest());
    for (const Vec3& point : points) {
        const Vec4 clip = viewProjection * Vec4(point, 1);
        // Dividing by a w near or below zero would throw the point far off or mirror it, so the
        // box would miss what shows. The whole picture is the answer that leaves nothing out.
        if (clip.w <= 1e-6f) return {Vec2(0), size};
        const Vec2 pixel = (Vec2(clip) / clip.w + 1.0f) / 2.0f * size;
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    return {min - kSmoothingReach, max + kSmoothingReach};
}

void TileMask::MarkWorldTriangle(const std::array<Vec3, 3>& corners, const Mat4& viewProjection) {
    const auto [min, max] = OnPicture(corners, viewProjection);
    std::array<Vec2, 3> pixels{};
    // With a corner behind the camera there are no usable pixels to trace, and OnPicture has
    // returned the whole picture, so all squares are marked.
    if (!ToPixels(corners, viewProjection, pixels)) return Mark(min, max);
    MarkTriangle(pixels, min, max, kSmoothingReach);
}

// The clips of the calls are not applied here, so this may mark more than the triangles paint.
void TileMask::MarkTriangles(const TriangleList& triangles, const Mat4& viewProjection) {
    for (const TriangleList::Call& call : triangles.Calls) {
        for (std::uint32_t i = call.FirstIndex; i + 2 < call.FirstIndex + call.IndexCount; i += 3) {
            MarkWorldTriangle({triangles.Vertices[triangles.Indices[i]].Position,
                               triangles.Vertices[triangles.Indices[i + 1]].Position,
                               triangles.Vertices[triangles.Indices[i + 2]].Position},
                              viewProjection);
        }
    }
}

namespace {

// Applies the placement's transform, kept as three rows of four: each row times (point, 1) gives
// one coordinate, with the fourth number as the shift.
Vec3 Placed(const MeshInstance& placement, Vec3 point) {
    const Vec4 at(point, 1);
    return {glm::dot(placement.WorldRows[0], at), glm::dot(placement.WorldRows[1], at),
            glm::dot(placement.WorldRows[2], at)};
}

std::array<Vec3, 8> PlacedCorners(const MeshInstance& placement, const MeshBounds& bounds) {
    std::array<Vec3, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The lowest three bits of i choose between Min and Max for x, y and z, which gives each
        // corner once: i = 5 takes Max.x, Min.y and Max.z.
        corners[i] =
            Placed(placement, {i & 1 ? bounds.Max.x : bounds.Min.x, i & 2 ? bounds.Max.y : bounds.Min.y,
                               i & 4 ? bounds.Max.z : bounds.Min.z});
    }
    return corners;
}

// Hands the visitor the three placed corners and the position of the first one in the mesh's index
// list, which ShownOf needs to copy the triangle's indices. The batch must have a mesh and a valid
// submesh index.
template <class Visit>
void ForEachPlacedTriangle(const MeshBatch& batch, const MeshInstance& placement, Visit visit) {
    const Mesh& mesh = *batch.Shape;
    const SubMesh& part = mesh.SubMeshes()[batch.SubMeshIndex];
    for (std::uint32_t i = part.FirstIndex; i + 2 < part.FirstIndex + part.IndexCount; i += 3) {
        const auto corner = [&](std::uint32_t k) {
            return Placed(placement, mesh.Vertices()[mesh.Indices()[k]].Position);
        };
        visit(std::array{corner(i), corner(i + 1), corner(i + 2)}, i);
    }
}

std::uint32_t TrianglesOf(const MeshBatch& batch) {
    return batch.Shape->SubMeshes()[batch.SubMeshIndex].IndexCount / 3;
}

}  // namespace

void TileMask::MarkPlacements(const MeshBatch& batch, const MeshBounds& bounds, const Mat4& viewProjection) {
    for (const MeshInstance& placement : batch.Instances) {
        const auto [min, max] = OnPicture(PlacedCorners(placement, bounds), viewProjection);
        // A placement over a few squares marks them all. One over many, whose triangles may leave most of
        // its box out (the sails of a mill, turning), marks the squares its triangles touch, as long as
        // it has few enough for that to cost next to nothing.
        const Vec2 squares = glm::max(max - min, Vec2(0)) / static_cast<float>(kTile);
        // A box of 64 by 32 pixels is 8 squares, more than kFewSquares, so its triangles are
        // traced; one of 32 by 32 is 4 and is marked whole.
        if (squares.x * squares.y <= kFewSquares || TrianglesOf(batch) > kMostTrianglesTraced) {
            Mark(min, max);
            continue;
        }
        ForEachPlacedTriangle(batch, placement, [&](const std::array<Vec3, 3>& corners, std::uint32_t) {
            MarkWorldTriangle(corners, viewProjection);
        });
    }
}

// Tests boxes only, so it may keep something that does not quite reach a marked square, but drops
// nothing that does.
TileMask::Shown TileMask::ShownOf(const MeshBatch& batch, const MeshBounds& bounds,
                                  const Mat4& viewProjection) const {
    Shown shown;
    for (const MeshInstance& placement : batch.Instances) {
        const auto [min, max] = OnPicture(PlacedCorners(placement, bounds), viewProjection);
        if (Touches(min, max)) shown.Placements.push_back(placement);
    }
    // Corners can pick triangles for one placement alone, as several placements share the same
    // indices. With few triangles the sorting out is left aside. In both cases Corners stays
    // empty, which means all triangles.
    if (shown.Placements.size() != 1 || TrianglesOf(batch) <= kFewTriangles) return shown;
    ForEachPlacedTriangle(
        batch, shown.Placements[0], [&](const std::array<Vec3, 3>& corners, std::uint32_t first) {
            const auto [min, max] = OnPicture(corners, viewProjection);
            if (!Touches(min, max)) return;
            const std::vector<std::uint32_t>& indices = batch.Shape->Indices();
            shown.Corners.insert(shown.Corners.end(), indices.begin() + first, indices.begin() + first + 3);
        });
    // The box of the placement touched a marked square but none of its triangles did. Leaving the
    // placement in would read as "draw all of its triangles", since empty Corners mean just that.
    if (shown.Corners.empty()) shown.Placements.clear();
    return shown;
}

// Works square by square on the raw marks, so the masks must have the same number of columns to
// mean the same places. The check of both sizes only keeps the reads within bounds.
void TileMask::Add(const TileMask& other) {
    for (std::size_t i = 0; i < m_marked.size() && i < other.m_marked.size(); ++i) {
        if (other.m_marked[i]) m_marked[i] = true;
    }
}

void TileMask::Remove(const TileMask& other) {
    for (std::size_t i = 0; i < m_marked.size() && i < other.m_marked.size(); ++i) {
        if (other.m_marked[i]) m_marked[i] = false;
    }
}

// Starts from the exact rectangles and joins the cheapest pair until few enough are left. Asking
// for 0 is taken as 1. The result may cover squares that are not marked.
std::vector<Rect> TileMask::Bounds(std::size_t most) const {
    std::vector<Rect> bounds = Rectangles();
    const auto area = [](const Rect& rect) { return static_cast<double>(rect.width) * rect.height; };
    const auto overlap = [](const Rect& a, const Rect& b) {
        const Rect both = a.Intersection(b);
        return both.width > 0 && both.height > 0;
    };
    // Joins two, and then whatever the joined one comes to overlap, so that none overlap.
    const auto join = [&](std::size_t into, std::size_t from) {
        while (true) {
            bounds[into] = bounds[into].Around(bounds[from]);
            bounds.erase(bounds.begin() + static_cast<std::ptrdiff_t>(from));
            // Erasing an earlier entry moves the joined one down by one place.
            if (from < into) --into;
            const auto next = std::ranges::find_if(bounds, [&](const Rect& other) {
                return &other != &bounds[into] && overlap(other, bounds[into]);
            });
            if (next == bounds.end()) return;
            from = static_cast<std::size_t>(next - bounds.begin());
        }
    };
    while (bounds.size() > std::max<std::size_t>(most, 1)) {
        std::pair<std::size_t, std::size_t> best{0, 1};
        double leastAdded = std::numeric_limits<double>::max();
        for (std::size_t a = 0; a < bounds.size(); ++a) {
            for (std::size_t b = a + 1; b < bounds.size(); ++b) {
                // The area the joined rectangle covers beyond the two. Two squares of 16 by 16
                // with one square between them give 48 * 16 - 256 - 256 = 256; two that share a
                // full side add 0 and are joined first.
                const double added = area(bounds[a].Around(bounds[b])) - area(bounds[a]) - area(bounds[b]);
                if (added < leastAdded) leastAdded = added, best = {a, b};
            }
        }
        // Takes away at least one rectangle each time, so the loop comes to an end.
        join(best.first, best.second);
    }
    return bounds;
}

bool TileMask::IsEmpty() const {
    return std::ranges::none_of(m_marked, std::identity());
}

// Stacks runs with the same x and width. This relies on Runs going up row by row: when a run comes
// up, a rectangle it can continue has already reached the run's lower side. Three equal runs in
// neighbouring rows become one rectangle, 48 pixels high.
std::vector<Rect> TileMask::Rectangles() const {
    std::vector<Rect> joined;
    for (const Rect& run : Runs()) {
        const auto above = std::ranges::find_if(joined, [&](const Rect& each) {
            return each.x == run.x && each.width == run.width && each.y + each.height == run.y;
        });
        if (above != joined.end()) {
            above->height += run.height;
        } else {
            joined.push_back(run);
        }
    }
    return joined;
}

// A batch is known by its mesh, submesh, texture and tiling; its placements and the versions are
// what may change. Two batches alike in those four share one entry, so if their placements differ,
// each resets it and neither counts as still.
std::vector<bool> BatchMotion::Update(const std::vector<MeshBatch>& batches) {
    ++m_frame;
    for (Seen& seen : m_seen) seen.IsPresent = false;
    std::vector<bool> still;
    still.reserve(batches.size());
    for (const MeshBatch& batch : batches) {
        auto seen = std::ranges::find_if(m_seen, [&](const Seen& each) {
            return each.Batch.Shape == batch.Shape && each.Batch.SubMeshIndex == batch.SubMeshIndex &&
                   each.Batch.Picture == batch.Picture && each.Batch.Tiling == batch.Tiling;
        });
        // A new batch starts its count now: first seen in frame 1, it is still from frame 31 on if
        // nothing changes.
        if (seen == m_seen.end()) seen = m_seen.insert(m_seen.end(), Seen{batch, 0, 0, m_frame, false});
        const std::uint64_t meshVersion = batch.Shape->Version();
        const std::uint64_t pictureVersion = batch.Picture ? batch.Picture->Version() : 0;
        if (seen->Batch.Instances != batch.Instances || seen->MeshVersion != meshVersion ||
            seen->PictureVersion != pictureVersion || IsFilledByCamera(batch.Picture.get())) {
            seen->Batch.Instances = batch.Instances;
            seen->MeshVersion = meshVersion;
            seen->PictureVersion = pictureVersion;
            seen->SameSince = m_frame;
        }
        seen->IsPresent = true;
        still.push_back(m_frame - seen->SameSince >= kSettleFrames);
    }
    // Forgets batches that were not in this list, so one that comes back has to settle anew. It
    // also keeps the list from growing.
    std::erase_if(m_seen, [](const Seen& seen) { return !seen.IsPresent; });
    return still;
}

// Adds up runs that are cut to the picture, so partial squares at the right and top count only for
// the pixels they have.
double TileMask::Area() const {
    double area = 0;
    for (const Rect& run : Runs()) area += static_cast<double>(run.width) * run.height;
    return area;
}

std::vector<Rect> TileMask::Runs() const {
    std::vector<Rect> runs;
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns;) {
            if (!m_marked[row * m_columns + column]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < m_columns && m_marked[row * m_columns + column]) ++column;
            const Vec2 min(first * kTile, row * kTile);
            // The last column and row may extend past the picture, so the run is cut to its size.
            const Vec2 max = glm::min(Vec2(column * kTile, (row + 1) * kTile), Vec2(m_width, m_height));
            runs.push_back(Rect::FromCorners(min, max));
        }
    }
    return runs;
}

GlLayerPainter::GlLayerPainter()
    : m_program("", shaders::kLayerVertex, shaders::kLayerFragment),
      m_laid("", shaders::kLayerVertex, shaders::kLaidFragment),
      m_clear("", shaders::kClearVertex, shaders::kClearFragment) {
    m_laid.Use();
    m_laid.Set("under", kUnderUnit);
    // The vertex array remembers the buffer that is bound when the attribute is set, so m_corners
    // has to be bound first. Later uploads go into the same buffer and need no new setup.
    glBindVertexArray(m_layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, m_corners.Id());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), nullptr);
}

// Leaves the vertex array bound, culling off and unit 0 without a sampler, also when there are no
// parts. The count it returns is vertices, six for each rectangle.
GLsizei GlLayerPainter::Corners(std::span<const Rect> parts, Vec2 size) {
    m_cornerData.clear();
    for (const Rect& run : parts) {
        // From pixels to the -1 to 1 of clip space: x = 200 on a width of 800 becomes -0.5.
        const Vec2 min = run.Min() / size * 2.0f - 1.0f;
        const Vec2 max = run.Max() / size * 2.0f - 1.0f;
        m_cornerData.insert(m_cornerData.end(), {min, Vec2(min.x, max.y), max, min, max, Vec2(max.x, min.y)});
    }
    glBindVertexArray(m_layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, m_corners.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_cornerData.size() * sizeof(Vec2)),
                 m_cornerData.data(), GL_STREAM_DRAW);
    // The triangles above run clockwise, which GL takes for the back by default, so culling could
    // drop them.
    glDisable(GL_CULL_FACE);
    // A sampler bound to the unit would override the texture's own filtering.
    glBindSampler(0, 0);
    return static_cast<GLsizei>(m_cornerData.size());
}

void GlLayerPainter::Lay(GLuint picture, const TileMask& where, Vec2 size) {
    Draw(picture, 0, where.Rectangles(), size, true);
}

void GlLayerPainter::Put(GLuint picture, std::span<const Rect> parts, Vec2 size) {
    Draw(picture, 0, parts, size, false);
}

void GlLayerPainter::PutLaid(GLuint picture, GLuint under, const TileMask& where, Vec2 size) {
    Draw(picture, under, where.Rectangles(), size, false);
}

// Sets whether to blend but not how: the blend function stays as the caller left it. Depth testing
// is off afterwards.
void GlLayerPainter::Draw(GLuint picture, GLuint under, std::span<const Rect> parts, Vec2 size,
                          bool blended) {
    const GLsizei corners = Corners(parts, size);
    if (corners == 0) return;
    blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    if (under != 0) {
        m_laid.Use();
        glActiveTexture(GL_TEXTURE0 + kUnderUnit);
        glBindTexture(GL_TEXTURE_2D, under);
        glBindSampler(kUnderUnit, 0);
        // Back to unit 0, because the picture is bound below to whichever unit is active.
        glActiveTexture(GL_TEXTURE0);
    } else {
        m_program.Use();
    }
    glBindTexture(GL_TEXTURE_2D, picture);
    glDrawArrays(GL_TRIANGLES, 0, corners);
}

void GlLayerPainter::Clear(const TileMask& where, Vec2 size) {
    const GLsizei corners = Corners(where.Rectangles(), size);
    if (corners == 0) return;
    glDisable(GL_BLEND);
    // GL writes no depth while the depth test is off, so it has to be on, with GL_ALWAYS to let
    // each pixel through whatever depth is there.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    m_clear.Use();
    glDrawArrays(GL_TRIANGLES, 0, corners);
    glDepthFunc(GL_LEQUAL);  // as the world is drawn
}

// First finds what changed, then picks the layers, draws the new ones and last builds the steps.
// The steps point into m_layers, so they hold until the next call. After a layer has been drawn,
// its picture is still bound and the scissor test may be off; the caller has to set its own target
// and scissor before it follows the steps.
const std::vector<GlUiLayers::Step>& GlUiLayers::Plan(
    const TriangleList& calls, Vec2Int size,
    const std::function<void(std::size_t first, std::size_t end)>& draw) {
    ++m_frame;
    if (size != m_size) {
        m_size = size;
        // With no previous calls, each call counts as changed below and starts to settle again.
        // The pictures go too, since they have the old size.
        m_previous = {};
        m_previousVersions.clear();
        m_layers.clear();
        m_spare.clear();
    }
    std::vector<std::uint64_t> versions = CallVersions(calls);
    m_changed = TileMask(size.x, size.y);
    // Drops the entries of calls that are gone and starts new ones at this frame.
    m_sameSince.resize(calls.Calls.size(), m_frame);
    for (std::size_t i = 0; i < calls.Calls.size(); ++i) {
        if (IsSameCall(calls, versions, i, m_previous, m_previousVersions)) continue;
        m_sameSince[i] = m_frame;
        m_changed.MarkTriangles(calls, i, i + 1);
        // What the call drew before has to be marked as well, or the place it left would not count
        // as changed.
        if (i < m_previous.Calls.size()) m_changed.MarkTriangles(m_previous, i, i + 1);
    }
    if (m_previous.Calls.size() > calls.Calls.size())
        m_changed.MarkTriangles(m_previous, calls.Calls.size(), m_previous.Calls.size());

    // The runs of calls that have settled, and are worth a layer, each drawn once while it holds.
    std::vector<Layer> layers;
    for (std::size_t first = 0; first < calls.Calls.size();) {
        // A call that last changed in frame 10 has settled from frame 40 on.
        if (m_frame - m_sameSince[first] < kSettleFrames) {
            ++first;
            continue;
        }
        std::size_t end = first;
        while (end < calls.Calls.size() && m_frame - m_sameSince[end] >= kSettleFrames) ++end;
        // A layer that holds the first part of the run still serves, and the rest may make another.
        const auto kept = std::ranges::find_if(m_layers, [&](const Layer& layer) {
            // The check of EndCall comes before IsUpToDate, which reads m_sameSince for the whole
            // layer: it keeps those reads within the list when there are fewer calls than before.
            return layer.FirstCall == first && layer.EndCall <= end && layer.Picture && IsUpToDate(layer);
        });
        if (kept != m_layers.end()) {
            // With a layer for calls 0 to 5 and a settled run from 0 to 8, the layer is kept and
            // the search goes on at 5, so the rest is weighed on its own instead of the whole
            // being drawn again.
            end = kept->EndCall;
            // Moving it leaves no picture behind in m_layers, so the loop that collects spare
            // pictures below passes it over.
            layers.push_back(std::move(*kept));
        } else if (layers.size() < kMostLayers) {
            TileMask where(size.x, size.y);
            where.MarkTriangles(calls, first, end);
            // Calls that do not reach this are left without a layer and are weighed again in the
            // next frame.
            if (PaintedArea(calls, first, end, Vec2(size)) >= kWorthKeeping * where.Area())
                layers.push_back({first, end, nullptr, std::move(where), m_frame});
        }
        first = end;
    }
    for (Layer& gone : m_layers) {
        if (gone.Picture) m_spare.push_back(std::move(gone.Picture));
    }
    m_layers = std::move(layers);
    for (Layer& layer : m_layers) {
        if (layer.Picture) continue;
        if (m_spare.empty()) {
            layer.Picture = std::make_unique<GlPicture>(size.x, size.y);
        } else {
            layer.Picture = std::move(m_spare.back());
            m_spare.pop_back();
        }
        layer.Picture->Bind();
        // glClear keeps to the scissor, and a reused picture still holds what another layer drew,
        // so the scissor must be off to clear all of it.
        glDisable(GL_SCISSOR_TEST);
        // Starts from transparent, so that the layer blends over the target as its calls would
        // have.
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        draw(layer.FirstCall, layer.EndCall);
        layer.DrawnAt = m_frame;
    }
    // Pictures are reused only within one frame; those that found no layer are freed here.
    m_spare.clear();

    m_plan.clear();
    std::size_t next = 0;
    for (const Layer& layer : m_layers) {
        // Fills the gaps between layers with calls to draw, so the steps cover all calls once and
        // in order. Ten calls with a layer over 2 to 6 give: draw 0 to 2, lay the layer, draw 6 to
        // 10.
        if (next < layer.FirstCall) m_plan.push_back({next, layer.FirstCall, nullptr, nullptr});
        m_plan.push_back({layer.FirstCall, layer.EndCall, layer.Picture.get(), &layer.Where});
        next = layer.EndCall;
    }
    if (next < calls.Calls.size()) m_plan.push_back({next, calls.Calls.size(), nullptr, nullptr});

    // A copy, as the next call compares with it and marks where it drew. The versions go with it
    // and must stay in step.
    m_previous = calls;
    m_previousVersions = std::move(versions);
    return m_plan;
}

// A layer holds as long as none of its calls changed after it was drawn.
bool GlUiLayers::IsUpToDate(const Layer& layer) const {
    for (std::size_t i = layer.FirstCall; i < layer.EndCall; ++i) {
        if (m_sameSince[i] > layer.DrawnAt) return false;
    }
    return true;
}

}  // namespace platform
