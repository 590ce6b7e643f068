/*
 * Turns a box given in an object's own space into the world-space box that queries and contact
 * tests measure.
 */
#include "platform/physics/BoxCollider.h"

namespace platform {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>().Field("Center", &BoxCollider::Center).Field("Size", &BoxCollider::Size);
}

OrientedBox BoxCollider::WorldBox() const {
    const Mat4& world = Object().WorldMatrix();
    // The length of a column is the object's scale along that axis, however it is turned.
    const Vec3 scale(glm::length(world[0]), glm::length(world[1]), glm::length(world[2]));
    return {TransformPoint(world, Center), glm::mat3_cast(Object().Rotation()),
            glm::abs(Size) * scale / 2.0f};
}

}  // namespace platform
