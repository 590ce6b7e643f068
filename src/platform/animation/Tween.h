#pragma once

#include <memory>

#include "platform/core/Delegate.h"
#include "platform/core/Math.h"

namespace platform {

class SceneObject;

enum class Ease { Linear, OutQuad, OutBounce };

// Maps the share of the time that has passed, from 0 to 1, to the share of the way.
float Eased(Ease ease, float progress);

// A change played out over scaled time. It starts by itself, advances in the animation phase of each frame,
// and ends silently when its target is destroyed. This class is only a handle: dropping it stops nothing.
//
//     Tween::Scale(icon, Vec3(1), 0.8f).SetEase(Ease::OutBounce).OnComplete({this, &Popup::Fly});
//     Tween::Sequence(icon).AppendInterval(0.2f).Append(Tween::Move(icon, goal, 0.4f)).AppendCallback(hide);
class Tween {
public:
    Tween() = default;

    // These three ease out quadratically unless told otherwise. `Scale` and `Move` work on the local
    // transform and set out from where it is when they first advance.
    static Tween Value(const Tracked& target, float from, float to, float seconds, Delegate<float> apply);
    static Tween Scale(SceneObject& target, Vec3 to, float seconds);
    static Tween Move(SceneObject& target, Vec3 to, float seconds);

    // Plays what is appended to it, one thing after another. It is linear unless told otherwise; an ease
    // bends its whole time line, intervals included.
    static Tween Sequence(const Tracked& target);
    // The appended tween no longer plays by itself.
    Tween Append(const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Delegate<> callback) const;

    Tween SetEase(Ease ease) const;
    Tween OnComplete(Delegate<> callback) const;

    bool IsRunning() const;
    // Leaves the target as it is and does not report completion.
    void Stop() const;

private:
    struct Timeline;
    class Player;

    std::weak_ptr<Timeline> m_timeline;
};

}  // namespace platform
