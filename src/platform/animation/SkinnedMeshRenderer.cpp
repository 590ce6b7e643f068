/*
 * Draws a private copy of a shared mesh, and deforms it again only when the mesh or one of its
 * joint matrices has changed since the last draw.
 */
#include "platform/animation/SkinnedMeshRenderer.h"

#include <cstddef>
#include <utility>

#include "platform/render/PassBuilder.h"

namespace platform {

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
    type.Base<Renderer>()
        .Field("Mesh", &SkinnedMeshRenderer::SharedMesh)
        .Field("Bones", &SkinnedMeshRenderer::Bones);
}

void SkinnedMeshRenderer::Draw(PassBuilder& pass) {
    if (!SharedMesh) return;
    if (SharedMesh != m_source) {
        m_source = SharedMesh;
        m_deformed = std::make_shared<Mesh>(SharedMesh->Shape());
        // An empty list differs from that of any mesh with joints, which forces the fresh copy to
        // be deformed below.
        m_movements.clear();
    }
    if (std::vector<Mat4> movements = Movements(); movements != m_movements) {
        m_movements = std::move(movements);
        m_deformed->SetVertices(SharedMesh->Deform(m_movements));
    }
    // The vertices are already in world space, hence the identity matrix.
    for (std::size_t i = 0; i < m_deformed->SubMeshes().size(); ++i)
        pass.AddMesh(m_deformed, i, Mat4(1), MaterialAt(i));
}

std::vector<Mat4> SkinnedMeshRenderer::Movements() const {
    std::vector<Mat4> movements(SharedMesh->JointCount(), Object().WorldMatrix());
    for (std::size_t i = 0; i < movements.size() && i < Bones.size(); ++i) {
        // The bind pose takes a vertex into the bone's space, and the bone's matrix takes it on to
        // the world.
        if (Bones[i]) movements[i] = Bones[i]->WorldMatrix() * SharedMesh->BindPose(i);
    }
    return movements;
}

}  // namespace platform
