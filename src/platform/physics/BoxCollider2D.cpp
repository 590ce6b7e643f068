#include "platform/physics/BoxCollider2D.h"

namespace platform {

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& type) {
    type.Base<Collider>().Field("Offset", &BoxCollider2D::Offset).Field("Size", &BoxCollider2D::Size);
}

// Every flat collider is a slab around z = 0, so that the solid geometry serves for them too.
OrientedBox BoxCollider2D::WorldBox() const {
    const Mat4& world = Object().WorldMatrix();
    const Vec2 scale(glm::length(Vec2(world[0])), glm::length(Vec2(world[1])));
    const Vec2 direction = Normalized(Vec2(world[0]));
    const Vec3 along = direction == Vec2(0) ? kRight : Vec3(direction, 0);
    return {Vec3(Vec2(TransformPoint(world, Vec3(Offset, 0))), 0),
            glm::mat3(along, glm::cross(kForward, along), kForward), Vec3(glm::abs(Size) * scale / 2.0f, 1)};
}

}  // namespace platform
