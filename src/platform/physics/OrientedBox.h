#pragma once

#include <array>
#include <optional>

#include "platform/core/Math.h"

namespace platform {

// A box turned any way in the world: the shape behind every collider. Its surface counts as inside it.
struct OrientedBox {
    Vec3 Center;
    // The directions of its edges: of length 1 and at right angles.
    glm::mat3 Axes{1};
    Vec3 HalfSize;

    // Zero for a point inside.
    float DistanceTo(Vec3 point) const;
    bool Contains(Vec3 point) const;
    // How far along the ray it is first met: zero for a ray that starts inside.
    std::optional<float> DistanceAlong(const Ray& ray) const;
    bool Overlaps(const OrientedBox& other) const;
    std::array<Vec3, 8> Corners() const;
};

}  // namespace platform
