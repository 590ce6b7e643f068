/*
 * Skins a mesh on the CPU, with at most two joints pulling on each vertex. OnLoaded derives a bind
 * pose for each joint and an influence for each vertex, whereas Combine copies those of its
 * sources and renumbers their joints. Deform then blends two matrices for each vertex and returns
 * new vertices, leaving the shape unmoved. Influences must stay in step with the vertices, and
 * bind poses with the joints.
 */
#include "platform/animation/SkinnedMesh.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace platform {

namespace {

// Projects the point onto the limb's line and clamps it to the two ends. For a limb from (0, 0, 0)
// to (0, 2, 0), the point (1, 3, 0) projects to 3, is clamped to 2, and so lies about 1.41 away.
float DistanceToLimb(Vec3 point, const SkinJoint& joint) {
    const Vec3 along = Normalized(joint.To - joint.At);
    const float reach =
        std::clamp(glm::dot(point - joint.At, along), 0.0f, glm::distance(joint.At, joint.To));
    return glm::distance(point, joint.At + along * reach);
}

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

void SkinJoint::Describe(TypeBuilder<SkinJoint>& type) {
    type.Field("At", &SkinJoint::At).Field("To", &SkinJoint::To).Field("Turn", &SkinJoint::Turn);
}

void SkinnedMesh::Describe(TypeBuilder<SkinnedMesh>& type) {
    type.Field("Model", &SkinnedMesh::m_shape)
        .Field("Joints", &SkinnedMesh::m_joints)
        .Field("Blend", &SkinnedMesh::m_blend);
}

std::shared_ptr<SkinnedMesh> SkinnedMesh::Combine(std::span<const Piece> pieces) {
    const auto combined = std::make_shared<SkinnedMesh>();
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;
    std::uint32_t firstVertex = 0;
    const Piece* previous = nullptr;
    for (const Piece& piece : pieces) {
        const Mesh& shape = piece.Source->Shape();
        // Pieces A0, A1, B0 bring A once. A1, A0 or A0, A0 bring it twice, and the second copy
        // gets joints of its own.
        if (!previous || previous->Source != piece.Source || previous->SubMeshIndex >= piece.SubMeshIndex) {
            firstVertex = static_cast<std::uint32_t>(vertices.size());
            Append(vertices, shape.Vertices());
            combined->AppendSkin(*piece.Source);
        }
        const SubMesh& part = shape.SubMeshes().at(piece.SubMeshIndex);
        subMeshes.push_back({static_cast<std::uint32_t>(indices.size()), part.IndexCount, part.Translucent});
        for (const std::uint32_t index :
             std::span(shape.Indices()).subspan(part.FirstIndex, part.IndexCount)) {
            // A source counts from its own first vertex: after 100 earlier vertices, its index 3
            // becomes 103.
            indices.push_back(firstVertex + index);
        }
        previous = &piece;
    }
    combined->m_shape = std::make_shared<Mesh>(std::move(vertices), std::move(indices), std::move(subMeshes));
    return combined;
}

// Needs a matrix for every joint number in use, as the lookup is not range-checked.
std::vector<MeshVertex> SkinnedMesh::Deform(std::span<const Mat4> movements) const {
    std::vector<MeshVertex> vertices = m_shape->Vertices();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const auto& [joints, secondShare] = m_influences[i];
        const Mat4 movement = movements[joints[0]] * (1 - secondShare) + movements[joints[1]] * secondShare;
        vertices[i].Position = TransformPoint(movement, vertices[i].Position);
        vertices[i].Normal = Normalized(glm::mat3(movement) * vertices[i].Normal);
    }
    return vertices;
}

// Appends to both lists, so it must run once for a loaded mesh and not at all for a combined one,
// whose lists are already filled.
void SkinnedMesh::OnLoaded() {
    if (!m_shape || m_joints.empty()) throw std::runtime_error("a skinned mesh needs a Model and Joints");
    for (const SkinJoint& joint : m_joints) {
        m_bindPoses.push_back(glm::inverse(ComposeMatrix(joint.At, FromEuler(joint.Turn), Vec3(1))));
    }
    for (const MeshVertex& vertex : m_shape->Vertices()) m_influences.push_back(InfluenceAt(vertex.Position));
}

// With a blend of 0.2 and limbs 1.0 and 1.1 away, the second share is (1 - 0.1 / 0.2) / 2 = 0.25.
// It reaches 0.5 at equal distances and fades to 0 at the edge of the blend, so there is no jump.
// A blend of 0 returns early, before the division.
SkinnedMesh::Influence SkinnedMesh::InfluenceAt(Vec3 point) const {
    std::vector<std::pair<float, std::size_t>> limbs;
    for (const SkinJoint& joint : m_joints) limbs.emplace_back(DistanceToLimb(point, joint), limbs.size());
    std::ranges::sort(limbs);
    const auto [distance, nearest] = limbs.front();
    if (limbs.size() == 1 || limbs[1].first - distance >= m_blend) return {{nearest, nearest}};
    return {{nearest, limbs[1].second}, (1 - (limbs[1].first - distance) / m_blend) / 2};
}

void SkinnedMesh::AppendSkin(const SkinnedMesh& source) {
    for (Influence influence : source.m_influences) {
        // Must come before the joints are appended, while the size is still the old count: with 3
        // joints present, the source's joint 1 becomes 4.
        for (std::size_t& joint : influence.Joints) joint += m_joints.size();
        m_influences.push_back(influence);
    }
    Append(m_joints, source.m_joints);
    Append(m_bindPoses, source.m_bindPoses);
}

}  // namespace platform
