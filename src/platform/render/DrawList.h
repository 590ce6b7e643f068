#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/TriangleList.h"

namespace platform {

class Mesh;
class Texture;

// One placement of a mesh, laid out as the back end uploads it.
struct MeshInstance {
    std::array<Vec4, 3> WorldRows;
    Vec4 CampTint;  // hue, saturation, luminance, frost
    Color MainColor;

    bool operator==(const MeshInstance&) const = default;
};

// Every placement of one sub-mesh with one texture: a single draw call.
struct MeshBatch {
    std::shared_ptr<const Mesh> Shape;
    std::size_t SubMeshIndex = 0;
    std::shared_ptr<const Texture> Picture;  // null for plain colours
    Vec2 Tiling{1, 1};
    std::vector<MeshInstance> Instances;

    // Equal batches draw the same only while their mesh and texture keep the versions they had.
    bool operator==(const MeshBatch&) const = default;
};

// What one camera draws, in the order of these fields.
struct RenderPass {
    std::shared_ptr<const Texture> Target;  // null for the screen
    std::optional<Color> Background;
    Mat4 ViewProjection{1};
    // What the renderers marked static show, under all the rest. A back end may keep its picture for as
    // long as these two, the background and the view stay the same.
    std::vector<MeshBatch> StaticMeshes;  // solid ones first
    TriangleList StaticSprites;
    std::vector<MeshBatch> Meshes;  // solid ones first
    TriangleList Sprites;           // in the world
    TriangleList Canvases;          // in pixels of the target

    bool ShowsWorld() const {
        return !StaticMeshes.empty() || !StaticSprites.Calls.empty() || !Meshes.empty() ||
               !Sprites.Calls.empty();
    }
    bool operator==(const RenderPass&) const = default;
};

// Everything that one picture consists of, with no reference left to the scene.
struct DrawList {
    int Width = 0;
    int Height = 0;
    std::vector<RenderPass> Passes;

    std::size_t DrawCalls() const {
        std::size_t calls = 0;
        for (const RenderPass& pass : Passes) {
            calls += pass.StaticMeshes.size() + pass.StaticSprites.Calls.size() + pass.Meshes.size() +
                     pass.Sprites.Calls.size() + pass.Canvases.Calls.size();
        }
        return calls;
    }
    bool operator==(const DrawList&) const = default;
};

}  // namespace platform
