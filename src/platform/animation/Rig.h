#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"

namespace platform {

// The objects that one animator moves. It remembers how each stood before its first clip, and puts back
// whatever one clip has moved and the next leaves alone.
class Rig {
public:
    // For each track of a clip, the joint that it moves.
    using Binding = std::vector<std::size_t>;

    Binding Bind(const AnimationClip& clip, SceneObject& root);

    // A pose is built up from rest by blending clips over it, and then shown.
    void BeginPose();
    // With a weight of 1 the clip replaces the pose so far. A null clip stands for rest.
    void Blend(const AnimationClip* clip, const Binding& binding, float time, float weight);
    void ShowPose() const;

private:
    struct Transform {
        Vec3 Position;
        Quat Rotation;
        Vec3 Scale{1};
    };

    struct Joint {
        std::string Name;
        Ref<SceneObject> Object;
        Transform Rest;
        Transform Sampled;
        Transform Pose;
        // Only what some clip has keys for is ever written, so other code may own the remainder.
        bool Moves = false;
        bool Turns = false;
        bool Scales = false;
    };

    std::size_t JointNamed(const std::string& name, SceneObject& root);

    std::vector<Joint> m_joints;
};

}  // namespace platform
