#pragma once

#include <array>

#include "platform/render/Batch2D.h"
#include "platform/ui/ScreenMapping.h"

namespace platform {

// The corners of a local rectangle on the screen, anticlockwise from the bottom left, showing `uv`.
inline std::array<Vertex2D, 4> QuadOf(const Rect& area, const Rect& uv, Color tint,
                                      const ScreenMapping& mapping) {
    const auto corner = [&](Vec2 share) {
        return Vertex2D{mapping.ToScreen(area.Min() + area.Size() * share), uv.Min() + uv.Size() * share,
                        tint};
    };
    return {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
}

}  // namespace platform
