#pragma once

#include <vector>

#include "platform/core/Math.h"

// Convex areas on screen, for the parts of a picture whose bounding box is too rough: a round tower, a road
// that runs askew.
namespace levels {

// The corners of a convex area, anticlockwise.
using Outline = std::vector<platform::Vec2>;

// The least convex area that holds the points.
Outline ConvexHull(std::vector<platform::Vec2> points);
Outline OutlineOf(const platform::Rect& rect);
// Whether the two share more than an edge.
bool Overlap(const Outline& a, const Outline& b);

}  // namespace levels
