/*
 * Works out a canvas's scale from the ratio of the screen's size to a reference size.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace platform {

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
    type.Field("ReferenceSize", &CanvasScaler::ReferenceSize)
        .Field("Match", &CanvasScaler::Match)
        .Field("KeepsReferenceInView", &CanvasScaler::KeepsReferenceInView);
}

float CanvasScaler::ScaleFor(Vec2 pixelSize) const {
    const Vec2 ratio = pixelSize / ReferenceSize;
    if (KeepsReferenceInView) return std::min(ratio.x, ratio.y);
    // Blends the ratios by powers, not by a plain average: ratios of 2 and 1 with a Match of 0.5
    // give about 1.41.
    return std::pow(ratio.x, 1 - Match) * std::pow(ratio.y, Match);
}

}  // namespace platform
