#include "platform/desktop/gl/GlBackend.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <glm/ext/matrix_clip_space.hpp>
#include <malloc.h>

#include "platform/desktop/ImageFiles.h"
#include "platform/desktop/gl/GlLayers.h"
#include "platform/desktop/gl/GlMirror.h"
#include "platform/desktop/gl/GlObject.h"
#include "platform/desktop/gl/GlProgram.h"
#include "platform/desktop/gl/GlShaders.h"
#include "platform/desktop/gl/GlSurface.h"
#include "platform/render/DrawList.h"
#include "platform/render/assets/Mesh.h"
#include "platform/render/assets/Texture.h"

namespace platform {
namespace {

// A software rasteriser takes megabytes from the heap for each picture and frees them again. By default
// they go back to the system every time, and faulting them in anew costs as much as the drawing itself.
void KeepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
#endif
}

// OpenGL takes offsets into buffers as pointers.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

template <class Element>
void Upload(GLenum target, const GlBuffer& buffer, const std::vector<Element>& elements, GLenum usage) {
    glBindBuffer(target, buffer.Id());
    glBufferData(target, static_cast<GLsizeiptr>(elements.size() * sizeof(Element)), elements.data(), usage);
}

template <class Element>
void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset, GLuint divisor = 0) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Element),
                          BufferOffset(offset));
    glVertexAttribDivisor(location, divisor);
}

void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

void SetClip(const std::optional<Rect>& clip) {
    SetEnabled(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const glm::ivec2 min = glm::round(clip->Min());
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(clip->Max())) - min, 0);
    glScissor(min.x, min.y, size.x, size.y);
}

void Clear(const std::optional<Color>& background, bool depth) {
    GLbitfield buffers = depth ? GL_DEPTH_BUFFER_BIT : 0;
    if (background) {
        const Color color = *background;
        glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
        buffers |= GL_COLOR_BUFFER_BIT;
    }
    glDepthMask(GL_TRUE);
    if (buffers != 0) glClear(buffers);
}

void Configure(const GlSampler& sampler, GLint wrap) {
    glSamplerParameteri(sampler.Id(), GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler.Id(), GL_TEXTURE_WRAP_T, wrap);
    glSamplerParameteri(sampler.Id(), GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

// A pair of shaders built in four ways, so that plain colours do not pay for a texture look-up, and only
// what moves over a kept picture pays for looking up its depth.
class ProgramSet {
public:
    ProgramSet(std::string_view vertex, std::string_view fragment)
        : m_programs{{{Build("", vertex, fragment), Build("#define TEXTURED", vertex, fragment)},
                      {Build("#define OCCLUDED", vertex, fragment),
                       Build("#define OCCLUDED\n#define TEXTURED", vertex, fragment)}}} {
        for (const GlProgram& program : m_programs[1]) {
            program.Use();
            program.Set("keptDepth", kKeptDepthUnit);
        }
    }

    // The unit on which the kept depth lies while what moves is drawn.
    static constexpr int kKeptDepthUnit = 1;

    const GlProgram& Use(bool textured, bool occluded, const Mat4& viewProjection) const {
        const GlProgram& program = m_programs[occluded ? 1 : 0][textured ? 1 : 0];
        program.Use();
        program.Set("viewProjection", viewProjection);
        return program;
    }

private:
    static GlProgram Build(std::string_view defines, std::string_view vertex, std::string_view fragment) {
        return {defines, vertex, std::string(shaders::kKeptDepthTest) + std::string(fragment)};
    }

    std::array<std::array<GlProgram, 2>, 2> m_programs;
};

class UploadedTexture {
public:
    void Bind(const Texture& texture) {
        glBindTexture(GL_TEXTURE_2D, m_texture.Id());
        if (m_version == texture.Version()) return;
        m_version = texture.Version();

        const bool coverage = texture.Format() == TextureFormat::Coverage;
        glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height(), 0,
                     coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texture.Pixels().data());
        if (!coverage) return;
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }

private:
    GlTexture m_texture;
    std::uint64_t m_version = 0;
};

class UploadedMesh {
public:
    UploadedMesh(const Mesh& mesh, const GlBuffer& instances) {
        glBindVertexArray(m_layout.Id());
        Upload(GL_ELEMENT_ARRAY_BUFFER, m_indices, mesh.Indices(), GL_STATIC_DRAW);

        glBindBuffer(GL_ARRAY_BUFFER, m_vertices.Id());
        DescribeAttribute<MeshVertex>(0, 3, GL_FLOAT, offsetof(MeshVertex, Position));
        DescribeAttribute<MeshVertex>(1, 3, GL_FLOAT, offsetof(MeshVertex, Normal));
        DescribeAttribute<MeshVertex>(2, 2, GL_FLOAT, offsetof(MeshVertex, Uv));
        DescribeAttribute<MeshVertex>(3, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, Tint));
        DescribeAttribute<MeshVertex>(4, 2, GL_FLOAT, offsetof(MeshVertex, CampShare));

        glBindBuffer(GL_ARRAY_BUFFER, instances.Id());
        for (GLuint column = 0; column < sizeof(MeshInstance) / sizeof(Vec4); ++column) {
            DescribeAttribute<MeshInstance>(5 + column, 4, GL_FLOAT, column * sizeof(Vec4), 1);
        }
    }

    const MeshBounds& Bounds(const Mesh& mesh) {
        if (m_boundsVersion == mesh.Version()) return m_bounds;
        m_boundsVersion = mesh.Version();
        m_bounds = {Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
        for (const MeshVertex& vertex : mesh.Vertices()) {
            m_bounds.Min = glm::min(m_bounds.Min, vertex.Position);
            m_bounds.Max = glm::max(m_bounds.Max, vertex.Position);
        }
        return m_bounds;
    }

    // Binds its own corners again to its bound layout.
    void BindCorners() const { glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices.Id()); }

    void Bind(const Mesh& mesh) {
        glBindVertexArray(m_layout.Id());
        if (m_version == mesh.Version()) return;
        Upload(GL_ARRAY_BUFFER, m_vertices, mesh.Vertices(),
               m_version == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW);
        m_version = mesh.Version();
    }

private:
    GlVertexArray m_layout;
    GlBuffer m_vertices, m_indices;
    std::uint64_t m_version = 0;
    MeshBounds m_bounds;
    std::uint64_t m_boundsVersion = 0;
};

// The versions of every mesh and texture that a list draws, in order: equal lists draw the same picture
// only while these are equal too.
void AddVersions(const std::vector<MeshBatch>& batches, std::vector<std::uint64_t>& versions) {
    for (const MeshBatch& batch : batches) {
        versions.push_back(batch.Shape->Version());
        if (batch.Picture) versions.push_back(batch.Picture->Version());
    }
}

void AddVersions(const TriangleList& triangles, std::vector<std::uint64_t>& versions) {
    for (const TriangleList::Call& call : triangles.Calls) {
        if (call.Style.Picture) versions.push_back(call.Style.Picture->Version());
    }
}

void AddVersions(const DrawList& list, std::vector<std::uint64_t>& versions) {
    versions.clear();
    for (const RenderPass& pass : list.Passes) {
        AddVersions(pass.StaticMeshes, versions);
        AddVersions(pass.Meshes, versions);
        for (const TriangleList* triangles : {&pass.StaticSprites, &pass.Sprites, &pass.Canvases}) {
            AddVersions(*triangles, versions);
        }
    }
}

bool IsTranslucent(const MeshBatch& batch) {
    return batch.Shape->SubMeshes()[batch.SubMeshIndex].Translucent;
}

// Whether anything shows a picture that a camera draws, which cannot be kept.
bool ShowsCameraPicture(const std::vector<MeshBatch>& batches) {
    return std::ranges::any_of(batches,
                               [](const MeshBatch& batch) { return IsFilledByCamera(batch.Picture.get()); });
}

bool ShowsCameraPicture(const TriangleList& triangles) {
    return std::ranges::any_of(triangles.Calls, [](const TriangleList::Call& call) {
        return IsFilledByCamera(call.Style.Picture.get());
    });
}

// The solid batches of a list, which come first, and then the translucent ones.
std::pair<std::span<const MeshBatch>, std::span<const MeshBatch>> SplitSolid(
    const std::vector<MeshBatch>& batches) {
    const auto translucent = std::ranges::find_if(batches, IsTranslucent);
    return {{batches.begin(), translucent}, {translucent, batches.end()}};
}

// The versions of a batch's mesh and texture.
using BatchVersions = std::pair<std::uint64_t, std::uint64_t>;

BatchVersions VersionsOf(const MeshBatch& batch) {
    return {batch.Shape->Version(), batch.Picture ? batch.Picture->Version() : 0};
}

// What a surface's kept pictures show.
struct StaticLayer {
    std::optional<Color> Background;
    Mat4 ViewProjection{1};
    std::vector<MeshBatch> Meshes;
    std::vector<BatchVersions> MeshVersions;  // one for each batch
    TriangleList Sprites;
    std::vector<std::uint64_t> SpriteVersions;

    // Whether it shows the same but for some of its batches of meshes.
    bool ShowsAround(const RenderPass& pass, const std::vector<std::uint64_t>& spriteVersions) const {
        return Background == pass.Background && ViewProjection == pass.ViewProjection &&
               Sprites == pass.StaticSprites && SpriteVersions == spriteVersions;
    }
    bool Shows(const RenderPass& pass, const std::vector<MeshBatch>& meshes,
               const std::vector<BatchVersions>& meshVersions,
               const std::vector<std::uint64_t>& spriteVersions) const {
        return ShowsAround(pass, spriteVersions) && Meshes == meshes && MeshVersions == meshVersions;
    }
};

// A surface, with what its kept pictures show.
struct Canvas {
    Canvas(int width, int height, bool inWindow = false) : Surface(width, height, inWindow) {}

    GlSurface Surface;
    std::optional<StaticLayer> Kept;
    BatchMotion Motion;
    // One for each pass that draws on the surface, in order. A deque, as a prepared pass holds on to its
    // own while the next pass adds another.
    std::deque<GlUiLayers> Ui;
    std::size_t PassesDrawn = 0;
    std::uint64_t FrameDrawn = 0;
    // Where the camera of the last pass that could have been drawn from the kept picture looked from.
    std::optional<Mat4> Seen;
};

}  // namespace

class GlBackend::Painter {
public:
    Painter() {
        Configure(m_clamped, GL_CLAMP_TO_EDGE);
        Configure(m_repeated, GL_REPEAT);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthFunc(GL_LEQUAL);
        glFrontFace(GL_CW);
        glDisable(GL_DITHER);

        glBindVertexArray(m_paintLayout.Id());
        glBindBuffer(GL_ARRAY_BUFFER, m_paintVertices.Id());
        DescribeAttribute<PaintVertex>(0, 3, GL_FLOAT, offsetof(PaintVertex, Position));
        DescribeAttribute<PaintVertex>(1, 2, GL_FLOAT, offsetof(PaintVertex, Uv));
        DescribeAttribute<PaintVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(PaintVertex, Tint));
    }

    const GlSurface& Picture() const { return m_screen.Surface; }

    bool PutInWindow() {
        if (!m_unshown) return false;
        m_screen.Surface.CopyToWindow();
        m_unshown = false;
        return true;
    }

    void ForgetShown() {
        m_unshown = true;
        // Its buffer may have been made anew.
        if (m_screen.Surface.InWindow()) m_last.reset();
    }

    void DrawInWindow(std::optional<Vec2Int> buffer) { m_window = buffer; }

    void SetDrawing(Drawing drawing) {
        m_drawing = drawing;
        m_last.reset();
        m_screen.Kept.reset();
        m_screen.Ui.clear();
    }

    void Draw(const DrawList& list) {
        m_meshes.DropOrphans();
        m_textures.DropOrphans();
        m_targets.DropOrphans();
        const bool inWindow = m_window == Vec2Int(list.Width, list.Height);
        const bool sameSize = m_screen.Surface.Width() == list.Width &&
                              m_screen.Surface.Height() == list.Height &&
                              m_screen.Surface.InWindow() == inWindow;
        if (!sameSize) {
            m_screen = Canvas(list.Width, list.Height, inWindow);
            m_sizedAt = m_frame + 1;
        }
        if (m_drawing == Drawing::Frugal) {
            // Most pictures of a menu are the same as the one before, and then the last one still stands.
            AddVersions(list, m_versions);
            if (m_last && m_last->List == list && m_last->Versions == m_versions) return;
        }

        ++m_frame;
        m_unshown = true;
        m_screen.PassesDrawn = 0;
        m_within.reset();
        ApplyClip(std::nullopt);
        std::vector<PreparedPass> passes;
        passes.reserve(list.Passes.size());
        for (const RenderPass& pass : list.Passes)
            passes.push_back(Prepare(pass, pass.Target ? CanvasOf(pass.Target) : m_screen));

        // Where little has changed, the last picture stands but for that.
        std::optional<std::vector<Rect>> parts;
        if (const std::optional<TileMask> changed = sameSize ? Changed(list, passes) : std::nullopt) {
            std::vector<Rect> bounds = changed->Bounds(kMostParts);
            double area = 0;
            for (const Rect& part : bounds) area += static_cast<double>(part.width) * part.height;
            if (area <= kMostChanged * list.Width * list.Height) parts = std::move(bounds);
        }
        Paint(passes, parts);

        m_history.resize(passes.size());
        for (std::size_t i = 0; i < passes.size(); ++i) {
            m_history[i] = {passes[i].FromKept, std::move(passes[i].Where),
                            std::move(passes[i].WorldVersions)};
        }
        if (m_drawing != Drawing::Frugal) return;
        if (!m_last) m_last.emplace();
        m_last->List = list;
        std::swap(m_last->Versions, m_versions);
    }

private:
    struct Drawn {
        DrawList List;
        std::vector<std::uint64_t> Versions;
    };

    struct OnLayer {
        const MeshBatch* Batch;
        bool Kept;
        // What of a kept batch can show where what moves does.
        TileMask::Shown Over{};
    };

    // A pass as it is to be drawn, once or in parts.
    struct PreparedPass {
        const RenderPass* Pass = nullptr;
        Canvas* On = nullptr;
        bool Multisampled = false;
        bool FromKept = false;
        bool KeptRedrawn = false;
        std::optional<Rect> KeptAround;  // the part of the kept picture drawn again, unless all of it was
        // What is drawn on the layer of what moves, in the order of a pass drawn whole: the batches that
        // move, and, over them only, the kept ones that come after the first of those.
        std::vector<OnLayer> Layer;
        bool SpritesOverMoving = false;  // the static sprites are laid over what moves too
        TileMask Where;                  // where what moves shows
        std::vector<Rect> Resolved;      // the squares of `Where`, in a few rectangles smoothed
        std::vector<std::uint64_t> WorldVersions;
        GlUiLayers* Layers = nullptr;
        std::vector<GlUiLayers::Step> Plan;
    };

    // What the last picture's passes drew, to tell what a new one changes.
    struct PassHistory {
        bool FromKept = false;
        TileMask Where;
        std::vector<std::uint64_t> WorldVersions;
    };

    // A picture that changes more than this share of its pixels is drawn whole; one that changes less is
    // drawn in at most so many parts.
    static constexpr double kMostChanged = 0.4;
    static constexpr std::size_t kMostParts = 6;
    // Each smoothing copy costs the renderer a pass of its own, so what moves is smoothed in a few
    // rectangles around it rather than in one for each run of squares.
    static constexpr std::size_t kMostResolves = 3;

    Canvas& CanvasOf(const std::shared_ptr<const Texture>& target) {
        Canvas& canvas = m_targets.Of(target, target->Width(), target->Height());
        if (canvas.FrameDrawn != m_frame) canvas.PassesDrawn = 0;
        canvas.FrameDrawn = m_frame;
        return canvas;
    }

    // Brings what a pass keeps up to date: the kept picture of its world and the layers of its UI.
    PreparedPass Prepare(const RenderPass& pass, Canvas& canvas) {
        PreparedPass prepared{&pass, &canvas};
        // Resolving replaces every pixel, so only a pass that starts afresh can be multisampled.
        prepared.Multisampled = pass.Background && pass.ShowsWorld() && m_drawing != Drawing::Unsmoothed;
        const bool hasStatic = !pass.StaticMeshes.empty() || !pass.StaticSprites.Calls.empty();
        const bool canKeep =
            !ShowsCameraPicture(pass.StaticMeshes) && !ShowsCameraPicture(pass.StaticSprites);
        // The first picture, and the first at a new size, is drawn whole: keeping takes longer the first
        // time, and until that picture comes the window shows nothing, or the old one beside a blank. So is
        // a picture whose camera has moved since the last one, as while it shakes or glides: every pixel of
        // the kept picture would change, and be kept for nothing.
        const bool cameraStill = canvas.Seen == pass.ViewProjection;
        if (prepared.Multisampled) canvas.Seen = pass.ViewProjection;
        prepared.FromKept = prepared.Multisampled && hasStatic && canKeep && m_drawing == Drawing::Frugal &&
                            m_frame > m_sizedAt && cameraStill;
        if (m_drawing != Drawing::Frugal) return prepared;

        if (prepared.FromKept) {
            PrepareKept(prepared);
        } else if (pass.ShowsWorld()) {
            AddVersions(pass.StaticMeshes, prepared.WorldVersions);
            AddVersions(pass.Meshes, prepared.WorldVersions);
            AddVersions(pass.StaticSprites, prepared.WorldVersions);
            AddVersions(pass.Sprites, prepared.WorldVersions);
        }

        // Runs of calls that have stayed the same come from layers of their own.
        const GlSurface& surface = canvas.Surface;
        const Mat4 pixels =
            glm::ortho(0.0f, static_cast<float>(surface.Width()), 0.0f, static_cast<float>(surface.Height()));
        if (canvas.Ui.size() <= canvas.PassesDrawn) canvas.Ui.resize(canvas.PassesDrawn + 1);
        prepared.Layers = &canvas.Ui[canvas.PassesDrawn++];
        prepared.Plan = prepared.Layers->Plan(pass.Canvases, {surface.Width(), surface.Height()},
                                              [&](std::size_t first, std::size_t end) {
                                                  DrawTriangles(pass.Canvases, pixels, false, first, end);
                                              });
        return prepared;
    }

    // What is static, and what has kept still for a while, comes from the kept picture, drawn anew only
    // when that changes. What moves is drawn on a layer of its own, in a few rectangles around it, and laid
    // over the kept picture.
    void PrepareKept(PreparedPass& prepared) {
        const RenderPass& pass = *prepared.Pass;
        Canvas& canvas = *prepared.On;
        GlSurface& surface = canvas.Surface;
        const std::vector<bool> still = canvas.Motion.Update(pass.Meshes);
        prepared.Where = TileMask(surface.Width(), surface.Height());
        // In the order of a pass drawn whole, without what moves, which is laid over it.
        const auto [staticSolid, staticTranslucent] = SplitSolid(pass.StaticMeshes);
        std::vector<MeshBatch> kept(staticSolid.begin(), staticSolid.end());
        std::size_t keptSolid = 0;
        const auto keep = [&](const MeshBatch& batch) {
            kept.push_back(batch);
            if (!prepared.Layer.empty() && IsTranslucent(batch)) prepared.Layer.push_back({&batch, true});
        };
        for (const bool translucent : {false, true}) {
            for (std::size_t i = 0; i < pass.Meshes.size(); ++i) {
                const MeshBatch& batch = pass.Meshes[i];
                if (IsTranslucent(batch) != translucent) continue;
                if (still[i]) {
                    keep(batch);
                } else {
                    prepared.Layer.push_back({&batch, false});
                    prepared.Where.MarkPlacements(batch, BoundsOf(batch), pass.ViewProjection);
                }
            }
            if (translucent) break;
            keptSolid = kept.size();
            for (const MeshBatch& batch : staticTranslucent) keep(batch);
        }
        prepared.SpritesOverMoving = !prepared.Layer.empty();
        prepared.Where.MarkTriangles(pass.Sprites, pass.ViewProjection);
        prepared.Resolved = prepared.Where.Bounds(kMostResolves);
        for (OnLayer& each : prepared.Layer) {
            if (each.Kept)
                each.Over = prepared.Where.ShownOf(*each.Batch, BoundsOf(*each.Batch), pass.ViewProjection);
        }
        std::erase_if(prepared.Layer,
                      [](const OnLayer& each) { return each.Kept && each.Over.Placements.empty(); });

        std::vector<BatchVersions> meshVersions;
        meshVersions.reserve(kept.size());
        for (const MeshBatch& batch : kept) meshVersions.push_back(VersionsOf(batch));
        std::vector<std::uint64_t> spriteVersions;
        AddVersions(pass.StaticSprites, spriteVersions);
        if (canvas.Kept && canvas.Kept->Shows(pass, kept, meshVersions, spriteVersions)) return;

        // Where only some batches came, went or changed, it is drawn again only around them: within a
        // rectangle, every pixel comes out as it does in the whole picture.
        prepared.KeptRedrawn = true;
        if (canvas.Kept && canvas.Kept->ShowsAround(pass, spriteVersions)) {
            if (const std::optional<TileMask> around =
                    KeptChanges(*canvas.Kept, kept, meshVersions, surface)) {
                const std::vector<Rect> bounds = around->Bounds(1);
                const Rect& part = bounds.front();
                if (static_cast<double>(part.width) * part.height <=
                    kMostChanged * surface.Width() * surface.Height())
                    prepared.KeptAround = part;
            }
        }
        m_within = prepared.KeptAround;
        surface.BindMultisampled();
        ApplyClip(std::nullopt);
        Clear(pass.Background, true);
        DrawMeshes(kept, pass.ViewProjection);
        DrawTriangles(pass.StaticSprites, pass.ViewProjection, true);
        surface.KeepStill(prepared.KeptAround);
        // The depth that what moves is held against is that of each pixel's centre, as a picture drawn with
        // one sample a pixel has it: where two things cross, the line then lies where it lies in one drawn
        // whole.
        ApplyClip(std::nullopt);
        Clear(std::nullopt, true);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        DrawMeshes(std::span(kept).first(keptSolid), pass.ViewProjection);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        m_within.reset();
        ApplyClip(std::nullopt);
        canvas.Kept = StaticLayer{pass.Background,         pass.ViewProjection, std::move(kept),
                                  std::move(meshVersions), pass.StaticSprites,  std::move(spriteVersions)};
    }

    // Where the kept picture changes when these batches are kept in place of its own: where each batch that
    // it does not have in the same place in their order shows, and each of its own that they do not have
    // showed; of a batch that only some placements tell apart from one of its own, where those show and
    // showed. Nothing where that cannot be told, as a batch of its own has a mesh that has changed since.
    std::optional<TileMask> KeptChanges(const StaticLayer& was, const std::vector<MeshBatch>& kept,
                                        const std::vector<BatchVersions>& versions,
                                        const GlSurface& surface) {
        TileMask changes(surface.Width(), surface.Height());
        const auto mark = [&](const MeshBatch& batch) {
            changes.MarkPlacements(batch, BoundsOf(batch), was.ViewProjection);
        };
        // The placements of one batch that the other has too, or does not have.
        const auto placements = [](const MeshBatch& batch, const MeshBatch& other, bool shared) {
            MeshBatch some = batch;
            std::erase_if(some.Instances, [&](const MeshInstance& placement) {
                return (std::ranges::find(other.Instances, placement) != other.Instances.end()) != shared;
            });
            return some;
        };
        const auto sameButPlacements = [](const MeshBatch& a, const MeshBatch& b) {
            return a.Shape == b.Shape && a.SubMeshIndex == b.SubMeshIndex && a.Picture == b.Picture &&
                   a.Tiling == b.Tiling;
        };
        std::vector<bool> stays(was.Meshes.size(), false);
        std::size_t next = 0;  // the batches that stay keep their order
        for (std::size_t i = 0; i < kept.size(); ++i) {
            const auto find = [&](const auto& matches) {
                std::size_t at = next;
                while (at < was.Meshes.size() &&
                       !(was.MeshVersions[at] == versions[i] && matches(was.Meshes[at])))
                    ++at;
                return at;
            };
            std::size_t same = find([&](const MeshBatch& own) { return own == kept[i]; });
            if (same == was.Meshes.size()) {
                same = find([&](const MeshBatch& own) { return sameButPlacements(own, kept[i]); });
                if (same == was.Meshes.size()) {
                    mark(kept[i]);
                    continue;
                }
                const MeshBatch& own = was.Meshes[same];
                // Those that both have are drawn in the same order, or it shows where they overlap.
                if (placements(kept[i], own, true) == placements(own, kept[i], true)) {
                    mark(placements(kept[i], own, false));
                    mark(placements(own, kept[i], false));
                } else {
                    mark(kept[i]);
                    mark(own);
                }
            }
            stays[same] = true;
            next = same + 1;
        }
        for (std::size_t i = 0; i < was.Meshes.size(); ++i) {
            if (stays[i]) continue;
            const MeshBatch& gone = was.Meshes[i];
            if (gone.Shape->Version() != was.MeshVersions[i].first) return std::nullopt;
            mark(gone);
        }
        if (changes.IsEmpty()) return std::nullopt;
        return changes;
    }

    // Where the screen's picture differs from the last one, or nothing when it is to be drawn whole.
    std::optional<TileMask> Changed(const DrawList& list, const std::vector<PreparedPass>& passes) const {
        if (m_drawing != Drawing::Frugal || !m_last || m_last->List.Passes.size() != list.Passes.size() ||
            m_history.size() != passes.size())
            return std::nullopt;
        TileMask changed(list.Width, list.Height);
        for (std::size_t i = 0; i < passes.size(); ++i) {
            const RenderPass& now = list.Passes[i];
            const RenderPass& then = m_last->List.Passes[i];
            const PreparedPass& pass = passes[i];
            const PassHistory& before = m_history[i];
            // What another camera draws into a texture may show anywhere.
            if (now.Target || then.Target || now.Background != then.Background ||
                now.ViewProjection != then.ViewProjection || pass.FromKept != before.FromKept)
                return std::nullopt;
            if (pass.FromKept) {
                if (pass.KeptRedrawn && !pass.KeptAround) return std::nullopt;
                if (pass.KeptAround) changed.Mark(pass.KeptAround->Min(), pass.KeptAround->Max());
                // What moves is laid where it was and where it is.
                changed.Add(before.Where);
                changed.Add(pass.Where);
            } else if (now.StaticMeshes != then.StaticMeshes || now.Meshes != then.Meshes ||
                       now.StaticSprites != then.StaticSprites || now.Sprites != then.Sprites ||
                       pass.WorldVersions != before.WorldVersions) {
                return std::nullopt;
            }
            changed.Add(pass.Layers->Changed());
        }
        if (changed.Area() > kMostChanged * list.Width * list.Height) return std::nullopt;
        return changed;
    }

    // Draws the passes whole, or only within these parts of the picture, which do not overlap.
    void Paint(const std::vector<PreparedPass>& passes, const std::optional<std::vector<Rect>>& parts) {
        const auto inEachPart = [&](const auto& draw) {
            if (!parts) return draw();
            for (const Rect& part : *parts) {
                m_within = part;
                draw();
            }
            m_within.reset();
            ApplyClip(std::nullopt);
        };
        // A pass with a background covers the screen anyway, and whatever comes before it.
        if (std::ranges::none_of(passes, [](const PreparedPass& prepared) {
                return !prepared.Pass->Target && prepared.Pass->Background;
            })) {
            inEachPart([&] {
                m_screen.Surface.Bind();
                ApplyClip(std::nullopt);
                Clear(Color{0, 0, 0, 1}, false);
            });
        }
        for (const PreparedPass& prepared : passes) {
            if (prepared.FromKept) {
                PaintKept(prepared, parts);
            } else {
                inEachPart([&] { PaintWorld(prepared); });
            }
            inEachPart([&] { PaintUi(prepared); });
        }
    }

    // Puts the kept picture back, whole or in the parts, and lays what moves over it. What moves is drawn
    // and smoothed first, so that all of this then goes on the picture in one go, with the UI after it:
    // each change of target costs the renderer a pass of its own. It is drawn once, as it is drawn only
    // where it moves, which lies within the parts.
    void PaintKept(const PreparedPass& prepared, const std::optional<std::vector<Rect>>& parts) {
        const bool moves = PaintMoving(prepared);
        const GlSurface& surface = prepared.On->Surface;
        const Vec2 size(surface.Width(), surface.Height());
        surface.Bind();
        ApplyClip(std::nullopt);
        const Rect whole{0, 0, size.x, size.y};
        const std::span<const Rect> where = parts ? std::span<const Rect>(*parts) : std::span(&whole, 1);
        if (!moves) return m_layers.Put(surface.Still().TextureId(), where, size);
        // What moves is laid over the kept picture as the picture is put back, which spares blending it
        // over what was put there a moment before. The parts are whole squares, as far as the picture goes,
        // and each ends where the next square begins.
        TileMask stillOnly(surface.Width(), surface.Height());
        for (const Rect& part : where) stillOnly.Mark(part.Min(), part.Max() - Vec2(1));
        stillOnly.Remove(prepared.Where);
        m_layers.Put(surface.Still().TextureId(), stillOnly.Rectangles(), size);
        m_layers.PutLaid(surface.Moving().TextureId(), surface.Still().TextureId(), prepared.Where, size);
    }

    // Draws what moves on a clear layer and smooths it in the rectangles around it, to be laid over the
    // kept picture, and says whether anything moves. Against what is kept, what moves is held by the depth
    // of each pixel's centre; among itself, by every sample. What is kept and blended, and comes after
    // something that moves, is blended over that too: on the layer, in proportion to how much of each
    // sample the moving things cover, so that the layer laid over the kept picture, which has it already,
    // comes to a picture drawn whole. The one difference lies where what moves passes behind something kept
    // and solid, which cuts it off at the centres of pixels.
    bool PaintMoving(const PreparedPass& prepared) {
        if (prepared.Resolved.empty()) return false;
        const RenderPass& pass = *prepared.Pass;
        GlSurface& surface = prepared.On->Surface;
        surface.BindMultisampled();
        // Only what is laid is cleared: the rest of the rectangles is smoothed, but not laid.
        ApplyClip(std::nullopt);
        m_layers.Clear(prepared.Where, Vec2(surface.Width(), surface.Height()));
        glActiveTexture(GL_TEXTURE0 + ProgramSet::kKeptDepthUnit);
        glBindTexture(GL_TEXTURE_2D, surface.Still().DepthTextureId());
        glActiveTexture(GL_TEXTURE0);
        // What moves marks the samples it draws with this picture's stamp. Marks of earlier pictures that
        // stay behind, or that come round to the same stamp, only cost: over a sample that this picture
        // leaves clear, what is kept adds nothing.
        const GLint stamp = static_cast<GLint>(1 + m_frame % 255);
        glEnable(GL_STENCIL_TEST);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        const auto overMoving = [&](bool over) {
            m_occluded = !over;
            glStencilFunc(over ? GL_EQUAL : GL_ALWAYS, stamp, 0xff);
            over ? glBlendFuncSeparate(GL_DST_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE)
                 : glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        };
        for (const OnLayer& each : prepared.Layer) {
            overMoving(each.Kept);
            if (!each.Kept) {
                DrawMeshes(std::span(each.Batch, 1), pass.ViewProjection);
                continue;
            }
            // What is kept goes only where the layer has something, which it keeps as much of as it had.
            // It needs no test against the kept depth: where something kept and solid lies in front of it,
            // it lies in front of what moves there too, which the layer left out. So what lies behind what
            // moves, or over a sample that nothing marked, is left out before it is shaded.
            DrawMeshes(std::span(each.Batch, 1), pass.ViewProjection, &each.Over);
        }
        if (prepared.SpritesOverMoving && !pass.StaticSprites.Calls.empty()) {
            overMoving(true);
            DrawTriangles(pass.StaticSprites, pass.ViewProjection, true);
        }
        overMoving(false);
        DrawTriangles(pass.Sprites, pass.ViewProjection, true);
        glDisable(GL_STENCIL_TEST);
        m_occluded = false;
        surface.ResolveMoving(prepared.Resolved);
        return true;
    }

    void PaintWorld(const PreparedPass& prepared) {
        const RenderPass& pass = *prepared.Pass;
        const GlSurface& surface = prepared.On->Surface;
        ApplyClip(std::nullopt);
        prepared.Multisampled ? surface.BindMultisampled() : surface.Bind();
        Clear(pass.Background, pass.ShowsWorld());
        DrawWorld(pass);
        if (prepared.Multisampled) surface.Resolve();
    }

    void PaintUi(const PreparedPass& prepared) {
        const RenderPass& pass = *prepared.Pass;
        const GlSurface& surface = prepared.On->Surface;
        surface.Bind();
        const Vec2 size(surface.Width(), surface.Height());
        const Mat4 pixels = glm::ortho(0.0f, size.x, 0.0f, size.y);
        if (!prepared.Layers) return DrawTriangles(pass.Canvases, pixels, false);
        ApplyClip(std::nullopt);
        for (const GlUiLayers::Step& step : prepared.Plan) {
            if (step.Layer) {
                m_layers.Lay(step.Layer->TextureId(), *step.Where, size);
            } else {
                DrawTriangles(pass.Canvases, pixels, false, step.FirstCall, step.EndCall);
            }
        }
    }

    // Everything at once, in the order of a pass that keeps nothing: solid meshes, translucent ones,
    // then sprites.
    void DrawWorld(const RenderPass& pass) {
        const auto [staticSolid, staticTranslucent] = SplitSolid(pass.StaticMeshes);
        const auto [solid, translucent] = SplitSolid(pass.Meshes);
        for (const auto batches : {staticSolid, solid, staticTranslucent, translucent})
            DrawMeshes(batches, pass.ViewProjection);
        DrawTriangles(pass.StaticSprites, pass.ViewProjection, true);
        DrawTriangles(pass.Sprites, pass.ViewProjection, true);
    }

    // The scissor: a call's own clip, within the part of the picture being drawn. False when that leaves
    // nothing.
    bool ApplyClip(const std::optional<Rect>& clip) const {
        std::optional<Rect> scissor = clip;
        if (m_within) scissor = clip ? clip->Intersection(*m_within) : *m_within;
        SetClip(scissor);
        return !scissor || (scissor->width > 0 && scissor->height > 0);
    }

    const MeshBounds& BoundsOf(const MeshBatch& batch) {
        return m_meshes.Of(batch.Shape, *batch.Shape, m_instances).Bounds(*batch.Shape);
    }

    // Draws the batches whole, or of a single batch only what of it is shown.
    void DrawMeshes(std::span<const MeshBatch> batches, const Mat4& viewProjection,
                    const TileMask::Shown* shown = nullptr) {
        if (batches.empty() || !ApplyClip(std::nullopt)) return;
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        for (const MeshBatch& batch : batches) {
            const std::vector<MeshInstance>& instances = shown ? shown->Placements : batch.Instances;
            if (instances.empty()) continue;
            const SubMesh& part = batch.Shape->SubMeshes()[batch.SubMeshIndex];
            SetEnabled(GL_BLEND, part.Translucent);
            glDepthMask(!part.Translucent);
            m_meshPrograms.Use(batch.Picture != nullptr, m_occluded, viewProjection)
                .Set("tiling", batch.Tiling);
            BindTexture(batch.Picture, true);
            UploadedMesh& uploaded = m_meshes.Of(batch.Shape, *batch.Shape, m_instances);
            uploaded.Bind(*batch.Shape);
            Upload(GL_ARRAY_BUFFER, m_instances, instances, GL_STREAM_DRAW);
            const auto placements = static_cast<GLsizei>(instances.size());
            if (!shown || shown->Corners.empty()) {
                glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(part.IndexCount), GL_UNSIGNED_INT,
                                        BufferOffset(part.FirstIndex * sizeof(std::uint32_t)), placements);
                continue;
            }
            // The layout holds on to the buffer of corners bound while it is.
            Upload(GL_ELEMENT_ARRAY_BUFFER, m_someCorners, shown->Corners, GL_STREAM_DRAW);
            glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(shown->Corners.size()),
                                    GL_UNSIGNED_INT, BufferOffset(0), placements);
            uploaded.BindCorners();
        }
    }

    void DrawTriangles(const TriangleList& triangles, const Mat4& viewProjection, bool inWorld,
                       std::size_t firstCall = 0, std::size_t endCall = SIZE_MAX) {
        endCall = std::min(endCall, triangles.Calls.size());
        if (firstCall >= endCall) return;
        glEnable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_FALSE);
        glBindVertexArray(m_paintLayout.Id());
        Upload(GL_ARRAY_BUFFER, m_paintVertices, triangles.Vertices, GL_STREAM_DRAW);
        Upload(GL_ELEMENT_ARRAY_BUFFER, m_paintIndices, triangles.Indices, GL_STREAM_DRAW);

        for (std::size_t call = firstCall; call < endCall; ++call) {
            const auto& [style, firstIndex, indexCount] = triangles.Calls[call];
            if (!ApplyClip(style.Clip)) continue;
            SetEnabled(GL_DEPTH_TEST, inWorld && !style.OnTop);
            m_paintPrograms.Use(style.Picture != nullptr, m_occluded && !style.OnTop, viewProjection)
                .Set("saturation", style.Saturation);
            BindTexture(style.Picture, style.Repeats);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                           BufferOffset(firstIndex * sizeof(std::uint32_t)));
        }
        ApplyClip(std::nullopt);
    }

    void BindTexture(const std::shared_ptr<const Texture>& texture, bool repeats) {
        if (!texture) return;
        glBindSampler(0, (repeats ? m_repeated : m_clamped).Id());
        if (texture->Format() != TextureFormat::RenderTarget) {
            m_textures.Of(texture).Bind(*texture);
        } else if (const Canvas* canvas = m_targets.Find(texture)) {
            glBindTexture(GL_TEXTURE_2D, canvas->Surface.TextureId());
        } else {
            glBindTexture(GL_TEXTURE_2D, m_unfilled.TextureId());
        }
    }

    ProgramSet m_meshPrograms{shaders::kMeshVertex, shaders::kMeshFragment};
    ProgramSet m_paintPrograms{shaders::kPaintVertex, shaders::kPaintFragment};
    GlLayerPainter m_layers;
    GlSampler m_clamped, m_repeated;
    GlBuffer m_instances, m_someCorners, m_paintVertices, m_paintIndices;
    GlVertexArray m_paintLayout;
    // The size of the window's buffer, where the screen can be drawn into it.
    std::optional<Vec2Int> m_window;
    Canvas m_screen{1, 1};
    GlSurface m_unfilled{1, 1};  // stands in for a target that no camera has drawn into
    GlMirror<Mesh, UploadedMesh> m_meshes;
    GlMirror<Texture, UploadedTexture> m_textures;
    GlMirror<Texture, Canvas> m_targets;
    Drawing m_drawing = Drawing::Frugal;
    std::optional<Drawn> m_last;
    std::vector<PassHistory> m_history;
    std::optional<Rect> m_within;  // the part of the picture being drawn, when it is not drawn whole
    bool m_occluded = false;       // what moves is being drawn, held against the kept depth
    bool m_unshown = false;        // drawn, and not yet put in the window
    std::uint64_t m_frame = 0;
    // The frame of the first picture at the screen's size.
    std::uint64_t m_sizedAt = 0;
    std::vector<std::uint64_t> m_versions;
};

GlBackend::GlBackend() : m_painter(std::make_unique<Painter>()) {
    KeepFreedMemory();
}

GlBackend::~GlBackend() = default;

Bitmap GlBackend::DecodePng(std::string_view file) {
    return ImageFiles::DecodePng(file);
}

Bitmap GlBackend::RasterizeSvg(std::string_view file, int width) {
    return ImageFiles::RasterizeSvg(file, width);
}

void GlBackend::Draw(const DrawList& list) {
    m_painter->Draw(list);
}

void GlBackend::SetDrawing(Drawing drawing) {
    m_painter->SetDrawing(drawing);
}

void GlBackend::DrawInWindow(std::optional<Vec2Int> buffer) {
    m_painter->DrawInWindow(buffer);
}

bool GlBackend::PutInWindow() {
    return m_painter->PutInWindow();
}

std::optional<Vec2Int> GlBackend::MeasureWindowBuffer() const {
    std::array<GLint, 2> most{};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, most.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // The renderer clips a read to the size that the buffer had before the read brought it up to date, so
    // the first read is of a pixel that any buffer has.
    std::uint32_t first = 0;
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &first);
    // Reading leaves alone what lies beyond the buffer. Filled with two marks in turn, a pixel that keeps
    // both lies beyond it, as no pixel of the buffer can read as both.
    const auto length = [](int most, bool across) {
        std::vector<std::uint32_t> read(most), again(most);
        for (auto [pixels, mark] : {std::pair(&read, 0u), std::pair(&again, ~0u)}) {
            std::ranges::fill(*pixels, mark);
            glReadPixels(0, 0, across ? most : 1, across ? 1 : most, GL_RGBA, GL_UNSIGNED_BYTE,
                         pixels->data());
        }
        int inside = 0;
        while (inside < most && (read[inside] != 0u || again[inside] != ~0u)) ++inside;
        return inside;
    };
    const Vec2Int buffer{length(most[0], true), length(most[1], false)};
    // A renderer that writes beyond the buffer as it reads gives no measure.
    if (buffer.x <= 0 || buffer.y <= 0 || buffer.x >= most[0] || buffer.y >= most[1]) return std::nullopt;
    return buffer;
}

void GlBackend::ForgetShown() {
    m_painter->ForgetShown();
}

Bitmap GlBackend::ReadPixels() const {
    return m_painter->Picture().ReadPixels();
}

}  // namespace platform
