#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/scene/RunningList.h"

namespace platform {

// The runtime's enabled colliders, and which of them touch. It raises their contacts after each fixed step.
class PhysicsWorld : public Tracked {
public:
    PhysicsWorld();

    RunningList<Collider> Colliders;

private:
    // A contact as one of its two sides sees it.
    struct Touch {
        Ref<Collider> Listener;
        Ref<Collider> Other;
        Ref<SceneObject> OtherObject;
        bool IsTrigger;

        bool operator==(const Touch& touch) const {
            return Listener == touch.Listener && Other == touch.Other;
        }
    };

    void RaiseContacts();
    std::vector<Touch> FindTouches() const;

    std::vector<Touch> m_touches;
};

}  // namespace platform
