#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// A rectangle in the x-y plane, given in its object's own space. Depth plays no part in what it touches.
class BoxCollider2D : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider2D>& type);

    Vec2 Offset;
    Vec2 Size{1};

    OrientedBox WorldBox() const override;
    bool IsFlat() const override { return true; }
};

}  // namespace platform
