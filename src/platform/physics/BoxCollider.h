#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// A solid box, given in its object's own space, so that it moves, turns and scales with the object.
class BoxCollider : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vec3 Center;
    Vec3 Size{1};

    OrientedBox WorldBox() const override;
    bool IsFlat() const override { return false; }
};

}  // namespace platform
