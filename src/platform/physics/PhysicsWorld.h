#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"

namespace platform {

// The runtime's enabled colliders, and which of them touch. It raises their contacts after each fixed step.
class PhysicsWorld : public Tracked {
public:
    PhysicsWorld();

    void Add(Collider& collider) { m_colliders.push_back(&collider); }
    void Remove(Collider& collider) { std::erase(m_colliders, &collider); }
    // In the order in which they were enabled.
    const std::vector<Collider*>& Colliders() const { return m_colliders; }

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

    std::vector<Collider*> m_colliders;
    std::vector<Touch> m_touches;
};

}  // namespace platform
