/*
 * Finds which colliders touch in each physics phase and tells listeners what changed since the
 * last one. FindTouches builds the present list, and RaiseContacts compares it with the previous
 * one in both directions: what is missing now has ended, what was missing before has begun.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/core/Log.h"
#include "platform/scene/Frame.h"

namespace platform {

PhysicsWorld::PhysicsWorld() {
    Frame::On(FramePhase::Physics).Add({this, &PhysicsWorld::RaiseContacts});
}

void PhysicsWorld::RaiseContacts() {
    const auto raiseMissing = [](const std::vector<Touch>& touches, const std::vector<Touch>& from,
                                 bool began) {
        for (const Touch& touch : touches) {
            // The listener may have been destroyed since the touch was recorded, also by a handler
            // called earlier in this loop.
            if (!touch.Listener || std::ranges::find(from, touch) != from.end()) continue;
            Log::Guard([&] { touch.Listener->Contacts.Raise({touch.OtherObject, began, touch.IsTrigger}); });
        }
    };
    const std::vector<Touch> before = std::exchange(m_touches, FindTouches());
    raiseMissing(before, m_touches, false);
    raiseMissing(m_touches, before, true);
}

std::vector<PhysicsWorld::Touch> PhysicsWorld::FindTouches() const {
    const std::vector<Collider*>& colliders = Colliders.All();
    std::vector<Touch> touches;
    std::vector<OrientedBox> boxes;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        Collider* listener = colliders[i];
        if (listener->Contacts.Empty()) continue;
        // Boxes are computed once, for the first listener found, and share their index with the
        // colliders.
        if (boxes.empty()) {
            for (const Collider* collider : colliders) boxes.push_back(collider->WorldBox());
        }
        for (std::size_t j = 0; j < colliders.size(); ++j) {
            Collider* other = colliders[j];
            // This also skips the listener itself, which shares its own object.
            if (&other->Object() == &listener->Object() || other->IsFlat() != listener->IsFlat()) continue;
            if (!boxes[i].Overlaps(boxes[j])) continue;
            touches.push_back({listener, other, other->Object(), listener->IsTrigger || other->IsTrigger});
        }
    }
    return touches;
}

}  // namespace platform
