#pragma once

#include <array>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/assets/Material.h"

namespace platform {

class Camera;
class Sprite;

// Where a blended shape comes among the others: by order, then by queue, then from far to near.
struct SortKey {
    int Order = 0;
    int Queue = 0;
};

// A rectangle in the world that shows a sprite. It reaches `Right` and `Up` from its centre each way.
struct SpriteQuad {
    const Sprite* Picture = nullptr;
    Vec3 Center, Right, Up;
    Color Tint;
    Rect Uv{0, 0, 1, 1};
    bool Repeats = false;
    bool OnTop = false;
};

// A point of a strip that turns its face to the camera.
struct RibbonPoint {
    Vec3 Position;
    float Width;
    Color Tint;
};

// Collects what the renderers show to one camera: like meshes are gathered into batches, and blended
// shapes are sorted.
class PassBuilder {
public:
    PassBuilder(const Camera& camera, RenderPass& pass);

    Vec3 CameraRight() const { return m_right; }
    Vec3 CameraUp() const { return m_up; }
    // How many pixels of the target one world unit covers at a point.
    float PixelsPerUnitAt(Vec3 point) const;

    void AddMesh(const std::shared_ptr<Mesh>& mesh, std::size_t subMesh, const Mat4& world,
                 const Material* material);
    void AddQuad(const SpriteQuad& quad, const Material* material, SortKey key);
    // Drawn in plain colour, on top of the meshes.
    void AddRibbon(std::span<const RibbonPoint> points, const Material* material, SortKey key);
    // Whether what is added from now on goes to the pass's static layer.
    void SetStatic(bool isStatic) { m_static = isStatic; }

    // Puts what was collected in drawing order.
    void Finish();

private:
    struct Quad {
        SortKey Key;
        float Depth;
        std::uint32_t FirstVertex;
        const Sprite* Picture;
        PaintStyle Style;  // without the sprite's texture, which is chosen last
        bool Static;
    };

    float DepthOf(Vec3 point) const { return glm::dot(point - m_eye, m_forward); }
    MeshBatch& BatchFor(const std::shared_ptr<Mesh>& mesh, std::size_t subMesh, const Material& material);
    TriangleList& SpritesOf(bool isStatic) { return isStatic ? m_pass.StaticSprites : m_pass.Sprites; }
    std::uint32_t AddCorners(const std::array<PaintVertex, 4>& corners);

    const Camera& m_camera;
    RenderPass& m_pass;
    Vec3 m_eye, m_right, m_up, m_forward;
    Material m_plainMaterial;
    std::vector<Quad> m_quads;
    bool m_static = false;
    // The largest scale each sprite is seen at. All its quads use that texture, and so can share a draw call.
    std::unordered_map<const Sprite*, float> m_spriteScales;
};

}  // namespace platform
