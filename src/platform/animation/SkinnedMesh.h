#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/types/Asset.h"
#include "platform/core/types/TypeOf.h"
#include "platform/render/assets/Mesh.h"

namespace platform {

// How one bone lies in the model as it was made. A file writes it as [[x, y, z], [x, y, z]].
struct SkinJoint {
    static void Describe(TypeBuilder<SkinJoint>& type);

    // Where the bone's object stands, and the far end of the limb that it carries.
    Vec3 At;
    Vec3 To;
    Vec3 Turn;
};

// A model that bends with bones. A file gives its "Model" and its "Joints": each vertex follows the nearest
// limb, and also the next nearest where that is less than "Blend" further away.
class SkinnedMesh : public Asset {
public:
    struct Piece {
        std::shared_ptr<const SkinnedMesh> Source;
        std::size_t SubMeshIndex = 0;
    };

    static void Describe(TypeBuilder<SkinnedMesh>& type);

    // One mesh with a sub-mesh for each piece, unmoved. Its joints are those of the sources, one after the
    // other; a run of pieces that goes up through the sub-meshes of one source brings them only once.
    static std::shared_ptr<SkinnedMesh> Combine(std::span<const Piece> pieces);

    // The model as it was made.
    const Mesh& Shape() const { return *m_shape; }
    std::size_t JointCount() const { return m_joints.size(); }

    // From the model's space into the bone's own.
    const Mat4& BindPose(std::size_t joint) const { return m_bindPoses.at(joint); }
    // The vertices when each joint carries its share of the model through the matrix of its number.
    std::vector<MeshVertex> Deform(std::span<const Mat4> movements) const;

    void OnLoaded() override;

private:
    struct Influence {
        std::array<std::size_t, 2> Joints{};
        float SecondShare = 0;
    };

    Influence InfluenceAt(Vec3 point) const;
    void AppendSkin(const SkinnedMesh& source);

    std::shared_ptr<Mesh> m_shape = std::make_shared<Mesh>();
    std::vector<SkinJoint> m_joints;
    float m_blend = 0;
    std::vector<Mat4> m_bindPoses;
    // One for each vertex.
    std::vector<Influence> m_influences;
};

}  // namespace platform
