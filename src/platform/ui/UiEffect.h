#pragma once

#include <optional>

#include "platform/core/Math.h"
#include "platform/ui/ScreenMapping.h"

namespace platform {

// What a UI object hands down to everything under it.
struct UiState {
    // Where the object is, and where it is drawn. They differ while an effect such as a press moves its
    // picture, which must not move it away from under the pointer.
    ScreenMapping Placed;
    ScreenMapping Shown;
    // Pixels for each unit of the root canvas.
    float CanvasScale = 1;
    Color Tint;
    std::optional<Rect> Clip;
    bool TakesPointer = true;
};

// Implemented by a component that changes how its object and all under it are drawn or hit.
class UiEffect {
public:
    virtual void Apply(UiState& state) const = 0;

protected:
    ~UiEffect() = default;
};

}  // namespace platform
