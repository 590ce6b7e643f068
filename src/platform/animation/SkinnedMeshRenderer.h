#pragma once

#include <memory>
#include <vector>

#include "platform/animation/SkinnedMesh.h"
#include "platform/core/Ref.h"
#include "platform/render/components/Renderer.h"

namespace platform {

// Shows a skinned mesh, bent to wherever its bones stand when it is drawn.
class SkinnedMeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

    std::shared_ptr<SkinnedMesh> SharedMesh;
    // One for each joint of the mesh. Where one is missing, its limb stays unbent on this object.
    std::vector<Ref<SceneObject>> Bones;

    void Draw(PassBuilder& pass) override;

private:
    std::vector<Mat4> Movements() const;

    // This renderer's own copy of the shape, in world space, and what it was last made from.
    std::shared_ptr<Mesh> m_deformed;
    std::shared_ptr<SkinnedMesh> m_source;
    std::vector<Mat4> m_movements;
};

}  // namespace platform
