#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

// Scales the root canvas on the same object, so that a layout made for one resolution serves every screen.
class CanvasScaler : public Component {
public:
    static void Describe(TypeBuilder<CanvasScaler>& type);

    Vec2 ReferenceSize{1080, 1920};
    // 0 makes the canvas as wide as the reference, 1 as high, and a value between blends the two.
    float Match = 0;
    // Overrules the match with whichever side keeps the whole reference layout on the screen.
    bool KeepsReferenceInView = false;

    // Pixels for each UI unit on a screen of this size.
    float ScaleFor(Vec2 pixelSize) const;
};

}  // namespace platform
