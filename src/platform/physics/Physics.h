#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Layers.h"

namespace platform {

struct RaycastHit {
    Ref<Collider> Target;
    // The object that carries the collider.
    Ref<SceneObject> Object;
    Vec3 Point;
    float Distance = 0;
};

// Asks where the enabled colliders are, as their objects stand at this moment. Results come nearest first,
// and a buffer that is too short keeps the nearest.
class Physics {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    // A ray does not hit a collider that it starts in or on, and a ray with no direction hits nothing.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers);
    // Returns how many of `hits` were filled.
    static std::size_t Raycast(const Ray& ray, float maxDistance, LayerMask layers,
                               std::span<RaycastHit> hits);

    // Returns how many of `colliders` were filled.
    static std::size_t OverlapSphere(Vec3 center, float radius, LayerMask layers,
                                     std::span<Ref<Collider>> colliders);

    // The flat colliders of every layer on a segment. One that holds `start` is hit there.
    static std::vector<RaycastHit> Linecast2D(Vec2 start, Vec2 end);
};

}  // namespace platform
