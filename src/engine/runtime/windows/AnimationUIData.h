#pragma once

#include <map>
#include <string>

#include "platform/scene/SceneObject.h"

namespace Kesmer {

class BasePlane;

// One running window animation: it moves the window's bones and remembers where they stood.
class AnimationUIData {
public:
    AnimationUIData(BasePlane& host, std::string animationName, bool isClosing);

    const std::string& AnimationName() const { return playAnimatorName; }
    bool IsClosing() const { return m_isClosing; }

    // Gives the window's bone of this index the local transform of `source`.
    void Play(int bone, const platform::SceneObject& source) const;
    // Puts the bones back and then, if asked, runs the window's pending release.
    void Reset(bool releases) const;

private:
    struct BPData {
        static BPData Of(const platform::SceneObject& object);

        platform::Vec3 pos;
        platform::Vec3 scale;
        platform::Quat qua;
    };

    void Pose(int bone, const BPData& pose) const;

    platform::Ref<BasePlane> mHostPlane;
    std::string playAnimatorName;
    bool m_isClosing;
    std::map<int, BPData> bpData;
};

}  // namespace Kesmer
