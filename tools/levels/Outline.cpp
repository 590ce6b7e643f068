#include "levels/Outline.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace levels {

using platform::Vec2;

namespace {

// Positive when the turn from a through b to c is anticlockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    const Vec2 ab = b - a;
    const Vec2 ac = c - a;
    return ab.x * ac.y - ab.y * ac.x;
}

std::pair<float, float> Span(const Outline& outline, Vec2 axis) {
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    for (Vec2 corner : outline) {
        low = std::min(low, glm::dot(corner, axis));
        high = std::max(high, glm::dot(corner, axis));
    }
    return {low, high};
}

// Two convex areas are apart when the line of some edge of either has one on each side.
bool IsSeparatedByAnEdgeOf(const Outline& edges, const Outline& other) {
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const Vec2 along = edges[(i + 1) % edges.size()] - edges[i];
        const Vec2 axis{-along.y, along.x};
        const auto [low, high] = Span(edges, axis);
        const auto [otherLow, otherHigh] = Span(other, axis);
        if (otherHigh <= low || high <= otherLow) return true;
    }
    return false;
}

}  // namespace

// Andrew's monotone chain: the lower and the upper half, each turning anticlockwise only.
Outline ConvexHull(std::vector<Vec2> points) {
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) return points;
    Outline hull(2 * points.size());
    std::size_t size = 0;
    const auto add = [&](Vec2 point, std::size_t floor) {
        while (size >= floor && Turn(hull[size - 2], hull[size - 1], point) <= 0) --size;
        hull[size++] = point;
    };
    for (Vec2 point : points) add(point, 2);
    const std::size_t lower = size + 1;
    for (auto point = points.rbegin() + 1; point != points.rend(); ++point) add(*point, lower);
    hull.resize(size - 1);
    return hull;
}

Outline OutlineOf(const platform::Rect& rect) {
    return {rect.Min(), {rect.Max().x, rect.y}, rect.Max(), {rect.x, rect.Max().y}};
}

bool Overlap(const Outline& a, const Outline& b) {
    if (a.size() < 3 || b.size() < 3) return false;
    return !IsSeparatedByAnEdgeOf(a, b) && !IsSeparatedByAnEdgeOf(b, a);
}

}  // namespace levels
