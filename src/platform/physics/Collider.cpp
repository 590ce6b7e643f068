/*
 * Keeps a collider in the runtime's PhysicsWorld list from OnEnable to OnDisable, and that list is
 * where queries and contact tests look.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Runtime.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("IsTrigger", &Collider::IsTrigger);
}

void Collider::OnEnable() {
    Runtime::Slot<PhysicsWorld>().Colliders.Add(*this);
}

void Collider::OnDisable() {
    Runtime::Slot<PhysicsWorld>().Colliders.Remove(*this);
}

}  // namespace platform
