#pragma once

#include <optional>

#include "platform/core/Math.h"

namespace platform {

class SceneObject;

// Where the local plane of a UI object lies on the screen, in pixels. The UI is flat: depth plays no part.
struct ScreenMapping {
    Vec2 Origin{0};
    Vec2 XAxis{1, 0};
    Vec2 YAxis{0, 1};

    // Outside a canvas, a world unit counts as a pixel.
    static ScreenMapping Of(const SceneObject& object);
    ScreenMapping ForChild(const SceneObject& child) const;
    ScreenMapping ScaledAbout(Vec2 localCenter, float factor) const;

    Vec2 ToScreen(Vec2 local) const { return Origin + XAxis * local.x + YAxis * local.y; }
    // Nothing for an object that is scaled to nothing.
    std::optional<Vec2> ToLocal(Vec2 screen) const;
    // The upright screen rectangle around a local one.
    Rect Bounds(const Rect& local) const;
    // Pixels for each local unit, along the more stretched axis.
    float Scale() const;
};

}  // namespace platform
