/*
 * Poses scene objects from keyframe clips. Bind turns each track into an index into one shared
 * list of joints, recording an object's rest transform when its name first turns up. A pose is
 * then made by BeginPose, a Blend for each clip and ShowPose, and only the last of these writes to
 * the scene.
 */
#include "platform/animation/Rig.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace platform {

Rig::Binding Rig::Bind(const AnimationClip& clip, SceneObject& root) {
    Binding binding;
    binding.reserve(clip.Tracks.size());
    for (const AnimationTrack& track : clip.Tracks) {
        // Indices are kept because a later new name can grow m_joints and move its elements.
        Joint& joint = m_joints[binding.emplace_back(JointNamed(track.Target, root))];
        // The flags add up over all bound clips, so a part that an earlier clip moved is still
        // written, at rest, under a clip without keys for it.
        joint.Moves |= !track.Position.empty();
        joint.Turns |= !track.Rotation.empty();
        joint.Scales |= !track.Scale.empty();
    }
    return binding;
}

void Rig::BeginPose() {
    for (Joint& joint : m_joints) joint.Pose = joint.Rest;
}

void Rig::Blend(const AnimationClip* clip, const Binding& binding, float time, float weight) {
    for (Joint& joint : m_joints) joint.Sampled = joint.Rest;
    // A null clip needs an empty binding, since each entry reads a track from the clip.
    for (std::size_t i = 0; i < binding.size(); ++i) {
        const AnimationTrack& track = clip->Tracks[i];
        Transform& sampled = m_joints[binding[i]].Sampled;
        if (!track.Position.empty()) sampled.Position = clip->Sample(track.Position, time);
        if (!track.Rotation.empty()) sampled.Rotation = FromEuler(clip->Sample(track.Rotation, time));
        if (!track.Scale.empty()) sampled.Scale = clip->Sample(track.Scale, time);
    }
    for (Joint& joint : m_joints) {
        const Transform& from = joint.Pose;
        const Transform& to = joint.Sampled;
        // Starting at x = 4, a clip that samples x = 0 with weight 0.25 gives 3.
        joint.Pose = weight >= 1 ? to
                                 : Transform{glm::mix(from.Position, to.Position, weight),
                                             glm::slerp(from.Rotation, to.Rotation, weight),
                                             glm::mix(from.Scale, to.Scale, weight)};
    }
}

void Rig::ShowPose() const {
    for (const Joint& joint : m_joints) {
        SceneObject* object = joint.Object.Get();
        if (!object) continue;
        if (joint.Moves) object->SetLocalPosition(joint.Pose.Position);
        if (joint.Turns) object->SetLocalRotation(joint.Pose.Rotation);
        if (joint.Scales) object->SetLocalScale(joint.Pose.Scale);
    }
}

std::size_t Rig::JointNamed(const std::string& name, SceneObject& root) {
    // Names alone are compared, not the root, so one rig serves one root. A name that was not
    // found is remembered too, which keeps the warning to one for each name.
    const auto known = std::ranges::find(m_joints, name, &Joint::Name);
    if (known != m_joints.end()) return known - m_joints.begin();

    Joint joint{.Name = name, .Object = name.empty() ? Ref<SceneObject>(root) : root.FindDescendant(name)};
    if (joint.Object) {
        joint.Rest = {joint.Object->LocalPosition(), joint.Object->LocalRotation(),
                      joint.Object->LocalScale()};
    } else {
        Log::Warning(fmt::format("\"{}\" has no child \"{}\" to animate", root.Name(), name));
    }
    m_joints.push_back(joint);
    return m_joints.size() - 1;
}

}  // namespace platform
