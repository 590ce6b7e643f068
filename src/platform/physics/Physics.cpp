/*
 * Answers ray, sphere and segment queries by measuring the enabled colliders one after another,
 * without a spatial index. Each query gives NearestFirst a function that passes over unsuitable
 * colliders and returns a distance for the others. NearestFirst drops those beyond the limit and
 * sorts the rest, and the query turns that list into its result. World boxes are worked out anew
 * in each call, so cost grows with the number of colliders.
 */
#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {

struct Found {
    Collider* Target;
    float Distance;
};

// `measure` gives a collider's distance, or nothing to pass it over.
template <class Measure>
std::vector<Found> NearestFirst(float maxDistance, Measure measure) {
    std::vector<Found> found;
    for (Collider* collider : Runtime::Slot<PhysicsWorld>().Colliders.All()) {
        const std::optional<float> distance = measure(*collider);
        if (distance && *distance <= maxDistance) found.push_back({collider, *distance});
    }
    // Colliders at equal distance, such as several that hold a sphere's centre at 0, keep the
    // order of the world's list.
    std::ranges::stable_sort(found, {}, &Found::Distance);
    return found;
}

bool IsSolidOn(const Collider& collider, LayerMask layers) {
    return !collider.IsFlat() && (layers & Layers::MaskOf(collider.Object().Layer())) != 0;
}

RaycastHit HitOn(const Ray& ray, const Found& found) {
    return {found.Target, found.Target->Object(), ray.At(found.Distance), found.Distance};
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    RaycastHit nearest;
    // A buffer of one keeps the nearest hit, though the whole list is still measured and sorted.
    if (Raycast(ray, maxDistance, layers, {&nearest, 1}) == 0) return std::nullopt;
    return nearest;
}

std::size_t Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers,
                             std::span<RaycastHit> hits) {
    const std::vector<Found> found =
        NearestFirst(maxDistance, [&](const Collider& collider) -> std::optional<float> {
            if (!IsSolidOn(collider, layers)) return std::nullopt;
            const OrientedBox box = collider.WorldBox();
            // DistanceAlong gives 0 for a ray that starts inside, which would put that collider
            // ahead of whatever the ray meets later.
            return box.Contains(ray.Origin) ? std::nullopt : box.DistanceAlong(ray);
        });
    const std::size_t count = std::min(found.size(), hits.size());
    for (std::size_t i = 0; i < count; ++i) hits[i] = HitOn(ray, found[i]);
    return count;
}

std::size_t Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers,
                                   std::span<Ref<Collider>> colliders) {
    const std::vector<Found> found =
        NearestFirst(radius, [&](const Collider& collider) -> std::optional<float> {
            if (!IsSolidOn(collider, layers)) return std::nullopt;
            // A box that holds the centre measures 0, so it is found even with a radius of 0.
            return collider.WorldBox().DistanceTo(center);
        });
    const std::size_t count = std::min(found.size(), colliders.size());
    for (std::size_t i = 0; i < count; ++i) colliders[i] = found[i].Target;
    return count;
}

std::vector<RaycastHit> Physics::Linecast2D(Vec2 start, Vec2 end) {
    // The direction is normalized so that distances compare with the segment's length: from (0, 0)
    // to (3, 4) it is (0.6, 0.8), and hits beyond 5 are dropped.
    const Ray ray{Vec3(start, 0), Vec3(Normalized(end - start), 0)};
    const auto measure = [&](const Collider& collider) {
        return collider.IsFlat() ? collider.WorldBox().DistanceAlong(ray) : std::nullopt;
    };
    std::vector<RaycastHit> hits;
    for (const Found& found : NearestFirst(glm::distance(start, end), measure))
        hits.push_back(HitOn(ray, found));
    return hits;
}

}  // namespace platform
