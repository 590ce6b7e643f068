/*
 * Adds every submesh of the mesh to the pass at the object's world matrix, each with the material
 * of its index.
 */
#include "platform/render/components/MeshRenderer.h"

#include "platform/core/types/TypeOf.h"
#include "platform/render/PassBuilder.h"
#include "platform/render/assets/Mesh.h"
#include "platform/scene/SceneObject.h"

namespace platform {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>().Field("Mesh", &MeshRenderer::SharedMesh);
}

void MeshRenderer::Draw(PassBuilder& pass) {
    // A renderer without a mesh draws nothing.
    if (!SharedMesh) return;
    for (std::size_t i = 0; i < SharedMesh->SubMeshes().size(); ++i) {
        pass.AddMesh(SharedMesh, i, Object().WorldMatrix(), MaterialAt(i));
    }
}

}  // namespace platform
