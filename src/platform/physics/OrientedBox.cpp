/*
 * Answers distance, ray and overlap questions for a box turned any way. Point and ray tests first
 * carry their input into the box's own frame, where its centre is zero and its faces lie at plus
 * and minus HalfSize. The overlap test stays in world space and compares how far both boxes reach
 * along candidate directions.
 */
#include "platform/physics/OrientedBox.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

// Rays run along the ground that boxes stand on; rounding must not decide whether those hit.
constexpr float kSkin = 1e-5f;
constexpr float kParallel = 1e-6f;

float ReachAlong(const OrientedBox& box, Vec3 direction) {
    return glm::dot(glm::abs(direction * box.Axes), box.HalfSize);
}

}  // namespace

float OrientedBox::DistanceTo(Vec3 point) const {
    // Multiplying by Axes on the right takes the dot product with each edge, which undoes the
    // rotation. With half sizes of 1, a local point (3, 0.5, 1) exceeds the box by (2, 0, 0), so
    // the distance is 2.
    return glm::length(glm::max(glm::abs((point - Center) * Axes) - HalfSize, 0.0f));
}

std::array<Vec3, 8> OrientedBox::Corners() const {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const Vec3 side(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        corners.at(i) = Center + Axes * (side * HalfSize);
    }
    return corners;
}

bool OrientedBox::Contains(Vec3 point) const {
    return DistanceTo(point) <= kSkin;
}

std::optional<float> OrientedBox::DistanceAlong(const Ray& ray) const {
    if (Contains(ray.Origin)) return 0.0f;
    const Vec3 origin = (ray.Origin - Center) * Axes;
    const Vec3 direction = ray.Direction * Axes;
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < kParallel) {
            if (std::abs(origin[axis]) > HalfSize[axis] + kSkin) return std::nullopt;
            continue;
        }
        // From -5 with direction 1 and half size 1, middle is 5 and half is 1: the ray is between
        // these two faces from 4 to 6.
        const float middle = -origin[axis] / direction[axis];
        const float half = HalfSize[axis] / std::abs(direction[axis]);
        enter = std::max(enter, middle - half);
        leave = std::min(leave, middle + half);
    }
    // As enter starts at zero, a box behind the ray has a negative leave and is missed.
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

// Two boxes are apart exactly when a gap shows along an edge of either, or across an edge of each.
bool OrientedBox::Overlaps(const OrientedBox& other) const {
    const auto gapAlong = [&](Vec3 direction) {
        const float apart = std::abs(glm::dot(other.Center - Center, direction));
        return apart > ReachAlong(*this, direction) + ReachAlong(other, direction) + kSkin;
    };
    for (int i = 0; i < 3; ++i) {
        if (gapAlong(Axes[i]) || gapAlong(other.Axes[i])) return false;
        for (int j = 0; j < 3; ++j) {
            // Parallel edges give a zero vector; both sides of the comparison are then zero but
            // for the skin, so no gap is reported.
            if (gapAlong(glm::cross(Axes[i], other.Axes[j]))) return false;
        }
    }
    return true;
}

}  // namespace platform
