#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/desktop/gl/GlObject.h"
#include "platform/desktop/gl/GlProgram.h"
#include "platform/desktop/gl/GlSurface.h"
#include "platform/render/DrawList.h"
#include "platform/render/TriangleList.h"

namespace platform {

// Whether a camera draws the picture, whose pixels then change without its version changing: what shows
// it is drawn again whenever it is drawn.
bool IsFilledByCamera(const Texture* picture);

// A box around all corners of a mesh.
struct MeshBounds {
    Vec3 Min{0};
    Vec3 Max{0};
};

// The parts of a picture that something covers, in squares of a side that a software rasteriser works in
// anyway, so that a layer is laid only where it has pixels.
class TileMask {
public:
    static constexpr int kTile = 16;

    TileMask() = default;
    TileMask(int width, int height);

    // Marks the squares that a rectangle of pixels touches, as far as it lies on the picture.
    void Mark(Vec2 min, Vec2 max);
    void MarkTriangles(const TriangleList& triangles, std::size_t firstCall, std::size_t endCall);
    // Marks where triangles or placements of a mesh in the world can show, as seen through a camera.
    void MarkTriangles(const TriangleList& triangles, const Mat4& viewProjection);
    void MarkPlacements(const MeshBatch& batch, const MeshBounds& bounds, const Mat4& viewProjection);
    // Marks, or unmarks, what the other mask of the same size marks.
    void Add(const TileMask& other);
    void Remove(const TileMask& other);
    // Whether a marked square lies within a box of pixels.
    bool Touches(Vec2 min, Vec2 max) const;
    // What of a batch of meshes can show in the marked squares: the placements, and of a single placement of
    // many triangles, the corners of those triangles, three by three. No placements where nothing can show.
    struct Shown {
        std::vector<MeshInstance> Placements;
        std::vector<std::uint32_t> Corners;  // empty for all of its triangles
    };
    Shown ShownOf(const MeshBatch& batch, const MeshBounds& bounds, const Mat4& viewProjection) const;
    bool IsEmpty() const;
    // The pixels of the marked squares.
    double Area() const;
    // The marked squares, joined into runs along each row.
    std::vector<Rect> Runs() const;
    // The same, with runs of equal width joined up across rows.
    std::vector<Rect> Rectangles() const;
    // At most this many rectangles that hold every marked square and do not overlap, joined where that adds
    // least.
    std::vector<Rect> Bounds(std::size_t most) const;

private:
    // Smoothing reaches a pixel beyond the edges of what is drawn in the world.
    static constexpr float kSmoothingReach = 2;
    // A placement of a mesh is marked by its box unless that covers more squares than this, and then by
    // its triangles unless it has more than this many.
    static constexpr float kFewSquares = 6;
    static constexpr std::uint32_t kMostTrianglesTraced = 1024;
    // A placement of no more triangles than this is shown whole.
    static constexpr std::uint32_t kFewTriangles = 64;

    struct Squares {
        int Left, Bottom, Right, Top;
    };
    // The squares that a box of pixels touches, none where it lies beside the picture.
    std::optional<Squares> SquaresOf(Vec2 min, Vec2 max) const;
    // The corners of the box on the picture that holds these points of the world; everything when one of
    // them lies behind the camera.
    std::pair<Vec2, Vec2> OnPicture(std::span<const Vec3> points, const Mat4& viewProjection) const;
    // The pixels of three points of the world, unless one lies behind the camera.
    bool ToPixels(std::span<const Vec3, 3> points, const Mat4& viewProjection,
                  std::array<Vec2, 3>& pixels) const;
    // Marks the squares that a triangle of the world touches, as seen through a camera.
    void MarkWorldTriangle(const std::array<Vec3, 3>& corners, const Mat4& viewProjection);
    // Marks the squares within a box that a triangle, grown by a margin, touches.
    void MarkTriangle(const std::array<Vec2, 3>& corners, Vec2 min, Vec2 max, float margin);

    int m_width = 0;
    int m_height = 0;
    int m_columns = 0;
    int m_rows = 0;
    std::vector<bool> m_marked;
};

// Lays a picture of the target's size over the bound target, pixel for pixel and blended, where a mask
// says it has something. It keeps to the scissor.
class GlLayerPainter {
public:
    GlLayerPainter();

    void Lay(GLuint picture, const TileMask& where, Vec2 size);
    // Puts a picture of the target's size in these parts of the bound target, pixel for pixel, in one
    // drawing: copying it part by part would cost the renderer a pass of its own for each.
    void Put(GLuint picture, std::span<const Rect> parts, Vec2 size);
    // Puts a picture laid over another where a mask says, as `Put` of the one and `Lay` of the other would
    // leave it, in one drawing.
    void PutLaid(GLuint picture, GLuint under, const TileMask& where, Vec2 size);
    // Clears the marked squares of the bound target to nothing, colour and depth, in one drawing: the
    // renderer clears a part of a target by drawing over it anyway, and each call costs it as much again.
    void Clear(const TileMask& where, Vec2 size);

private:
    // Uploads the corners of the parts and says how many there are.
    GLsizei Corners(std::span<const Rect> parts, Vec2 size);
    // Draws the picture pixel for pixel in the parts, laid over another picture where one is given (not 0),
    // and blended over the target or in place of it.
    void Draw(GLuint picture, GLuint under, std::span<const Rect> parts, Vec2 size, bool blended);

    static constexpr int kUnderUnit = 2;

    GlProgram m_program, m_laid, m_clear;
    GlVertexArray m_layout;
    GlBuffer m_corners;
    std::vector<Vec2> m_cornerData;
};

// Tells which batches of meshes have kept still for a while: each placement and its look, the mesh and its
// texture the same for a number of pictures.
class BatchMotion {
public:
    // One flag for each batch, in their order.
    std::vector<bool> Update(const std::vector<MeshBatch>& batches);

private:
    static constexpr int kSettleFrames = 30;

    struct Seen {
        MeshBatch Batch;
        std::uint64_t MeshVersion = 0;
        std::uint64_t PictureVersion = 0;
        std::uint64_t SameSince = 0;
        bool IsPresent = false;
    };

    std::uint64_t m_frame = 0;
    std::vector<Seen> m_seen;
};

// Keeps a pass's UI for less. Over-blending is associative, so any run of calls can be drawn into a layer
// of its own and the layer laid in their place. A run that has stayed the same for a moment, and covers
// clearly more than its layer costs to lay, is kept so; the calls that change are drawn each time.
class GlUiLayers {
public:
    GlUiLayers() = default;
    GlUiLayers(GlUiLayers&&) noexcept = default;
    GlUiLayers& operator=(GlUiLayers&&) noexcept = default;

    // A layer to lay, or calls to draw, in their order.
    struct Step {
        std::size_t FirstCall;
        std::size_t EndCall;
        const GlPicture* Layer;  // null: draw the calls
        const TileMask* Where;
    };

    // Brings the layers up to date for these calls, with `draw(first, end)` drawing calls into a bound
    // layer when one has to be drawn again, and says how to draw the calls now.
    const std::vector<Step>& Plan(const TriangleList& calls, Vec2Int size,
                                  const std::function<void(std::size_t first, std::size_t end)>& draw);
    // Where the calls of the last plan draw other than those of the plan before, or where those drew.
    const TileMask& Changed() const { return m_changed; }

private:
    static constexpr int kSettleFrames = 30;
    static constexpr std::size_t kMostLayers = 4;

    struct Layer {
        std::size_t FirstCall = 0;
        std::size_t EndCall = 0;
        std::unique_ptr<GlPicture> Picture;
        TileMask Where;
        std::uint64_t DrawnAt = 0;
    };

    bool IsUpToDate(const Layer& layer) const;

    Vec2Int m_size{0};
    std::uint64_t m_frame = 0;
    TriangleList m_previous;
    std::vector<std::uint64_t> m_previousVersions;
    // For each call, the frame since which it has stayed the same.
    std::vector<std::uint64_t> m_sameSince;
    std::vector<Layer> m_layers;
    std::vector<std::unique_ptr<GlPicture>> m_spare;
    std::vector<Step> m_plan;
    TileMask m_changed;
};

}  // namespace platform
