#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/types/Asset.h"
#include "platform/render/PackedColor.h"
#include "platform/render/assets/ModelPiece.h"

namespace platform {

// A corner of a mesh, laid out as the back end uploads it.
struct MeshVertex {
    Vec3 Position{0};
    Vec3 Normal{0, 1, 0};
    Vec2 Uv{0};
    PackedColor Tint{255, 255, 255, 255};  // straight alpha
    float CampShare = 0;                   // 1 where the material's hue applies
    float Glow = 0;                        // 1 where light and shade do not
};

// A stretch of a mesh's indices that is drawn with one material.
struct SubMesh {
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
    // Blended over everything solid, such as a blob shadow.
    bool Translucent = false;
};

// Coloured triangles, which face the side from which their corners run clockwise. The vertices may be
// replaced from frame to frame.
//
// A model file is a mesh that lists its "Pieces" (see `ModelPiece`). They are merged at load into one solid
// and one translucent sub-mesh, over which a texture lies as seen from above, "TextureSize" units across.
class Mesh : public Asset {
public:
    static void Describe(TypeBuilder<Mesh>& type);

    Mesh() = default;
    // Throws when an index or a sub-mesh points outside the mesh.
    Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices,
         std::vector<SubMesh> subMeshes);

    const std::vector<MeshVertex>& Vertices() const { return m_vertices; }
    const std::vector<std::uint32_t>& Indices() const { return m_indices; }
    const std::vector<SubMesh>& SubMeshes() const { return m_subMeshes; }

    // Deforms the mesh. Throws unless the number of vertices stays the same.
    void SetVertices(std::vector<MeshVertex> vertices);
    std::uint64_t Version() const { return m_version; }

    void OnLoaded() override;

private:
    void Merge(const Mesh& part, const Mat4& transform, std::vector<std::uint32_t>& translucent);

    std::vector<ModelPiece> m_pieces;
    float m_textureSize = 1;
    std::vector<MeshVertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::vector<SubMesh> m_subMeshes;
    std::uint64_t m_version = 1;
};

}  // namespace platform
