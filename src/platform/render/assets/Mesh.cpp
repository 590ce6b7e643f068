/*
 * Holds a mesh's triangles and builds them from pieces when a model is loaded. OnLoaded takes a
 * primitive or another model for each piece and merges every copy of it, solid indices straight
 * into the mesh and translucent ones into a list that is appended last. A mesh made from ready
 * arrays goes through the checking constructor instead.
 */
#include "platform/render/assets/Mesh.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/core/types/TypeOf.h"
#include "platform/render/assets/Primitives.h"

namespace platform {

void Mesh::Describe(TypeBuilder<Mesh>& type) {
    type.Field("Pieces", &Mesh::m_pieces).Field("TextureSize", &Mesh::m_textureSize);
}

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices,
           std::vector<SubMesh> subMeshes)
    : m_vertices(std::move(vertices)), m_indices(std::move(indices)), m_subMeshes(std::move(subMeshes)) {
    if (std::ranges::any_of(m_indices, [&](std::uint32_t index) { return index >= m_vertices.size(); })) {
        throw std::invalid_argument("a mesh index names no vertex");
    }
    for (const SubMesh& part : m_subMeshes) {
        // Added as std::size_t, so that where this has 64 bits the sum cannot wrap round and slip
        // past the check.
        if (std::size_t{part.FirstIndex} + part.IndexCount > m_indices.size()) {
            throw std::invalid_argument("a sub-mesh reaches past the mesh's indices");
        }
    }
}

void Mesh::SetVertices(std::vector<MeshVertex> vertices) {
    // The indices were checked against this count, and an equal count keeps them valid.
    if (vertices.size() != m_vertices.size()) {
        throw std::invalid_argument("a mesh cannot change its number of vertices");
    }
    m_vertices = std::move(vertices);
    ++m_version;
}

void Mesh::OnLoaded() {
    std::vector<std::uint32_t> translucent;
    for (const ModelPiece& piece : std::exchange(m_pieces, {})) {
        const Mesh primitive = piece.Model ? Mesh() : BuildPrimitive(piece);
        for (const Mat4& copy : piece.Copies())
            Merge(piece.Model ? *piece.Model : primitive, copy, translucent);
    }

    const auto solidCount = static_cast<std::uint32_t>(m_indices.size());
    if (solidCount > 0) m_subMeshes.push_back({0, solidCount, false});
    if (!translucent.empty()) {
        // With 36 solid and 12 translucent indices, the sub-meshes are 0 to 35 and 36 to 47.
        m_subMeshes.push_back({solidCount, static_cast<std::uint32_t>(translucent.size()), true});
        m_indices.insert(m_indices.end(), translucent.begin(), translucent.end());
    }
}

void Mesh::Merge(const Mesh& part, const Mat4& transform, std::vector<std::uint32_t>& translucent) {
    const auto first = static_cast<std::uint32_t>(m_vertices.size());
    // The inverse transpose keeps normals at right angles to the surface under uneven scales.
    const glm::mat3 normalTransform = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (MeshVertex vertex : part.m_vertices) {
        vertex.Position = TransformPoint(transform, vertex.Position);
        vertex.Normal = Normalized(normalTransform * vertex.Normal);
        // Replaces the part's own coordinates. With a texture size of 4, x = 1 gives 0.25 + 0.5 =
        // 0.75.
        vertex.Uv = Vec2(vertex.Position.x, vertex.Position.z) / m_textureSize + 0.5f;
        m_vertices.push_back(vertex);
    }

    // A mirror image has its corners running the other way round.
    const bool mirrored = glm::determinant(normalTransform) < 0;
    for (const SubMesh& subMesh : part.m_subMeshes) {
        std::vector<std::uint32_t>& indices = subMesh.Translucent ? translucent : m_indices;
        for (std::uint32_t i = 0; i < subMesh.IndexCount; ++i) {
            // Swaps the first and third corner of each triangle: 3, 4, 5 are read as 5, 4, 3.
            const std::uint32_t corner = mirrored ? i - i % 3 + (2 - i % 3) : i;
            indices.push_back(first + part.m_indices[subMesh.FirstIndex + corner]);
        }
    }
}

}  // namespace platform
