/*
 * Gathers the meshes, sprites and ribbons that one camera draws into its RenderPass. Meshes go
 * straight into the batches of the pass, one instance for each placement. Quads and ribbon pieces
 * store their vertices at once but wait in m_quads, since their paint order and the scale of their
 * textures depend on everything else that is added. Finish settles both and appends the indices,
 * so it must come last and run once. The m_static flag steers all of them to the static or the
 * other lists.
 */
#include "platform/render/PassBuilder.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/render/assets/Material.h"
#include "platform/render/assets/Mesh.h"
#include "platform/render/assets/Sprite.h"
#include "platform/render/components/Camera.h"
#include "platform/scene/SceneObject.h"

namespace platform {

PassBuilder::PassBuilder(const Camera& camera, RenderPass& pass)
    : m_camera(camera),
      m_pass(pass),
      m_eye(camera.Object().Position()),
      m_right(camera.Object().Rotation() * kRight),
      m_up(camera.Object().Rotation() * kUp),
      m_forward(camera.Object().Rotation() * kForward) {}

float PassBuilder::PixelsPerUnitAt(Vec3 point) const {
    // Pixels of height over the height in view at that depth: 1080 pixels across 10 units give
    // 108. A point nearer than the near plane, or behind the camera, is measured as if it lay on
    // that plane.
    return m_camera.PixelSize().y / m_camera.ViewSizeAt(std::max(DepthOf(point), m_camera.NearClip)).y;
}

void PassBuilder::AddMesh(const std::shared_ptr<Mesh>& mesh, std::size_t subMesh, const Mat4& world,
                          const Material* material) {
    const Material& look = material ? *material : m_plainMaterial;
    // Indexing a matrix yields columns, so the transpose makes rows available. The fourth row is
    // left out, as MeshInstance holds three.
    const Mat4 rows = glm::transpose(world);
    // Tint and colour travel with the instance, so materials that differ in nothing else still
    // share a batch.
    BatchFor(mesh, subMesh, look)
        .Instances.push_back({{rows[0], rows[1], rows[2]},
                              {look.Hue, look.Saturation, look.Luminance, look.Frost},
                              Lerp(Color{}, look.MainColor, look.MainColorShare)});
}

void PassBuilder::AddQuad(const SpriteQuad& quad, const Material* material, SortKey key) {
    const float pixelsWide = 2 * glm::length(quad.Right) * PixelsPerUnitAt(quad.Center);
    float& scale = m_spriteScales[quad.Picture];
    // Keeps the largest scale that any quad of this sprite needs. Half of a sprite 100 wide, shown
    // 200 pixels wide, needs 200 / (100 * 0.5) = 4.
    scale = std::max(scale, pixelsWide / (quad.Picture->Size().x * quad.Uv.width));

    const auto corner = [&](float x, float y) {
        return PaintVertex(quad.Center + quad.Right * x + quad.Up * y,
                           quad.Uv.Center() + quad.Uv.Size() * Vec2(x, y) / 2.0f, quad.Tint, material);
    };
    // The texture stays null here because a later quad may still raise the sprite's scale; Finish
    // fills it in.
    PaintStyle style(nullptr, material);
    style.Repeats = quad.Repeats;
    style.OnTop = quad.OnTop;
    const std::uint32_t first = AddCorners({corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
    m_quads.push_back({key, DepthOf(quad.Center), first, quad.Picture, style, m_static});
}

void PassBuilder::AddRibbon(std::span<const RibbonPoint> points, const Material* material, SortKey key) {
    PaintStyle style(nullptr, material);
    style.OnTop = true;
    // Each edge is square to the line through the point's neighbours, so that the pieces join up.
    const auto edge = [&](std::size_t i, float side) {
        // The ends have one neighbour and use themselves as the other: of three points, the first
        // takes 1 - 0, the middle 2 - 0 and the last 2 - 1.
        const Vec3 along =
            points[std::min(i + 1, points.size() - 1)].Position - points[i > 0 ? i - 1 : 0].Position;
        const Vec3 across = Normalized(glm::cross(along, m_forward)) * (points[i].Width / 2 * side);
        return PaintVertex(points[i].Position + across, {}, points[i].Tint, material);
    };
    // Fewer than two points add nothing.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const std::uint32_t first = AddCorners({edge(i - 1, -1), edge(i - 1, 1), edge(i, 1), edge(i, -1)});
        // All pieces take the first point's depth, so that sorting leaves them in order along the
        // ribbon.
        m_quads.push_back({key, DepthOf(points[0].Position), first, nullptr, style, m_static});
    }
}

void PassBuilder::Finish() {
    for (std::vector<MeshBatch>* meshes : {&m_pass.StaticMeshes, &m_pass.Meshes}) {
        // Solid batches move ahead of translucent ones, and within each group the order of adding
        // stays.
        std::ranges::stable_partition(*meshes, [](const MeshBatch& batch) {
            return !batch.Shape->SubMeshes()[batch.SubMeshIndex].Translucent;
        });
    }
    std::ranges::stable_sort(m_quads, {}, [](const Quad& quad) {
        // Within one order and queue the farthest comes first: depths 9 and 4 sort as -9 and -4,
        // so the nearer quad is painted over the other.
        return std::tuple(quad.Key.Order, quad.Key.Queue, -quad.Depth);
    });
    // Whole doublings only, or a growing effect would be rasterised over and over.
    for (auto& [sprite, scale] : m_spriteScales) scale = std::exp2(std::ceil(std::log2(scale)));
    for (Quad& quad : m_quads) {
        if (quad.Picture) {
            // The scale is now a power of two that covers the largest need, so 3 has become 4, and
            // quads of one sprite share a texture.
            quad.Style.Picture = quad.Picture->TextureAt(m_spriteScales[quad.Picture]).shared_from_this();
        }
        std::array indices = kQuadIndices;
        for (std::uint32_t& index : indices) index += quad.FirstVertex;
        // The list must be the one that AddCorners wrote to, as the indices count from its start;
        // hence the flag stored with the quad.
        SpritesOf(quad.Static).Append(quad.Style, indices);
    }
}

MeshBatch& PassBuilder::BatchFor(const std::shared_ptr<Mesh>& mesh, std::size_t subMesh,
                                 const Material& material) {
    const Texture* picture = material.MainTexture ? &material.MainTexture->TextureAt(1) : nullptr;
    // Without a picture tiling has no effect, so it is held at 1 and cannot split a batch.
    const Vec2 tiling = picture ? material.TextureTiling : Vec2(1);
    std::vector<MeshBatch>& batches = m_static ? m_pass.StaticMeshes : m_pass.Meshes;
    // A scene has a few dozen batches, which a scan finds faster than a hash would.
    const auto batch = std::ranges::find_if(batches, [&](const MeshBatch& each) {
        return each.Shape == mesh && each.SubMeshIndex == subMesh && each.Picture.get() == picture &&
               each.Tiling == tiling;
    });
    // The reference holds until another batch is added to the same list, so use it at once.
    if (batch != batches.end()) return *batch;
    return batches.emplace_back(
        MeshBatch{mesh, subMesh, picture ? picture->shared_from_this() : nullptr, tiling, {}});
}

std::uint32_t PassBuilder::AddCorners(const std::array<PaintVertex, 4>& corners) {
    std::vector<PaintVertex>& vertices = SpritesOf(m_static).Vertices;
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // The index of the first new corner: with 8 vertices already there, the list grows to 12 and
    // this returns 8.
    return static_cast<std::uint32_t>(vertices.size() - corners.size());
}

}  // namespace platform
