/*
 * Saves the local transforms of a window's bones, lets an animation overwrite them through `Play`,
 * and puts them back in `Reset`.
 */
#include "engine/runtime/windows/AnimationUIData.h"

#include <utility>

#include "engine/runtime/windows/BasePlane.h"
#include "engine/runtime/windows/FCMainCanvas.h"

namespace Kesmer {

using namespace platform;

AnimationUIData::BPData AnimationUIData::BPData::Of(const SceneObject& object) {
    return {object.LocalPosition(), object.LocalScale(), object.LocalRotation()};
}

AnimationUIData::AnimationUIData(BasePlane& host, std::string animationName, bool isClosing)
    : mHostPlane(host), playAnimatorName(std::move(animationName)), m_isClosing(isClosing) {
    for (int bone = 0; bone < FCMainCanvas::MaxBones; ++bone) {
        // A bone the window lacks gets no entry, so `Reset` passes it over.
        if (const Ref<SceneObject> object = host.GetAnimationBones(bone)) bpData[bone] = BPData::Of(*object);
    }
}

void AnimationUIData::Play(int bone, const SceneObject& source) const {
    Pose(bone, BPData::Of(source));
}

void AnimationUIData::Reset(bool releases) const {
    for (const auto& [bone, saved] : bpData) Pose(bone, saved);
    // Comes last, so that the bones are back in place before the window is released.
    if (releases && mHostPlane) mHostPlane->PlayDelayCloseEvent();
}

void AnimationUIData::Pose(int bone, const BPData& pose) const {
    // Looked up anew at each call, so a window or bone that has gone meanwhile is passed over.
    const Ref<SceneObject> object = mHostPlane ? mHostPlane->GetAnimationBones(bone) : Ref<SceneObject>();
    if (!object) return;
    object->SetLocalPosition(pose.pos);
    object->SetLocalScale(pose.scale);
    object->SetLocalRotation(pose.qua);
}

}  // namespace Kesmer
