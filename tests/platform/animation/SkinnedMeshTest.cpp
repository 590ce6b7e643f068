/*
 * Deforms a two-bone column with plain sideways shifts, so that each vertex's place can be worked
 * out by hand. The fixture loads the column from a resource; one test bends it directly, the other
 * first combines its sub-meshes into a new mesh and checks which matrices each part obeys.
 */
#include <algorithm>
#include <vector>

#include <gmock/gmock.h>

#include "platform/animation/SkinnedMesh.h"
#include "platform/scene/resources/Resources.h"
#include "support/RuntimeTest.h"

namespace platform {
namespace {

// Two blocks stacked along two bones; the upper one is glass, and so a sub-mesh of its own.
constexpr const char* kColumn = R"({"Type": "SkinnedMesh", "Blend": 0.2,
    "Joints": [[[0, 0, 0], [0, 1, 0]], [[0, 1, 0], [0, 2, 0]]],
    "Model": {"Pieces": [{"Size": [0.2, 1, 0.2]}, {"Size": [0.2, 1, 0.2], "At": [0, 1, 0], "Color": "#ffffff80"}]}})";

// Without turn or scale, a blend of two such matrices is a shift by the weighted mean of their
// distances.
Mat4 Sideways(float distance) {
    return ComposeMatrix({distance, 0, 0}, Quat(), Vec3(1));
}

class Skinning : public support::RuntimeTest {
protected:
    Skinning() {
        WriteResource("Column.asset.json", kColumn);
        column = Resources::Require<SkinnedMesh>("Column");
    }

    std::shared_ptr<SkinnedMesh> column;
};

TEST_F(Skinning, VerticesFollowTheirLimbAndBothAtAJoint) {
    const std::vector<MeshVertex> bent = column->Deform(std::vector{Sideways(0), Sideways(10)});
    // An empty result would let the loop below pass without checking anything.
    ASSERT_FALSE(bent.empty());
    for (std::size_t i = 0; i < bent.size(); ++i) {
        const Vec3 rest = column->Shape().Vertices()[i].Position;
        // The blocks' vertices lie at heights 0, 1 and 2. They move by 0, by the mean of 0 and 10
        // at the joint, and by 10, which is 5 * y each time.
        EXPECT_NEAR(bent[i].Position.x - rest.x, 5 * rest.y, 1e-4);
    }
}

TEST_F(Skinning, CombinedPiecesKeepTheirOwnBones) {
    const auto both =
        SkinnedMesh::Combine(std::vector<SkinnedMesh::Piece>{{column, 0}, {column, 1}, {column, 1}});
    // The first two pieces share one pair of joints; the repeated glass block gets a second pair.
    ASSERT_EQ(both->JointCount(), 4U);
    const auto bent = both->Deform(std::vector{Sideways(0), Sideways(10), Sideways(20), Sideways(30)});

    std::vector<float> reaches;
    for (const SubMesh& part : both->Shape().SubMeshes()) {
        float reach = 0;
        for (const auto index :
             std::span(both->Shape().Indices()).subspan(part.FirstIndex, part.IndexCount)) {
            reach = std::max(reach, bent.at(index).Position.x);
        }
        reaches.push_back(reach);
    }
    // Each reach is the shift of the block's top plus half its width of 0.2: 5 + 0.1, 10 + 0.1 and
    // 30 + 0.1.
    EXPECT_THAT(reaches, testing::Pointwise(testing::FloatNear(1e-3f), {5.1f, 10.1f, 30.1f}));
}

}  // namespace
}  // namespace platform
