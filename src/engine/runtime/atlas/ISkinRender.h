#pragma once

#include "platform/core/Math.h"

namespace Kesmer {

class SkinCanvasControl;

// Something that takes a rectangle of the atlas in which models are drawn for the UI. It must leave with
// `FCMainCanvas::PopSkinRender` before it is destroyed. Rectangles are in world units.
class ISkinRender {
public:
    // In UI units.
    virtual platform::Vec2 ImageSize() const = 0;
    virtual void InitMode(const platform::Rect& box, const SkinCanvasControl& control) = 0;
    // After a repack, which may also have replaced the texture.
    virtual void UpdateMode(const platform::Rect& box, const platform::Rect& desBox,
                            const SkinCanvasControl& control) = 0;
    virtual void RemoveMode() = 0;
    // Placing it took a repack; with `isError` that failed, and it has no rectangle.
    virtual void SortExpand(bool isError) = 0;

protected:
    ~ISkinRender() = default;
};

}  // namespace Kesmer
