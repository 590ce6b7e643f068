#pragma once

#include "platform/core/Math.h"

namespace platform {

class Batch2D;
class Material;
class TextLayout;
struct UiState;

// Lengths are local units.
struct TextStyle {
    float FontSize = 0;
    // From (0, 0) at the bottom left of the area to (1, 1) at its top right.
    Vec2 Align{0.5f};
    Color Fill;
    Color OutlineColor;
    float Outline = 0;
    float Shadow = 0;
    const Material* Look = nullptr;
};

// Draws laid-out text in a local area, with glyphs rasterised at their size on the screen.
void PaintText(Batch2D& batch, const TextLayout& layout, const Rect& area, const TextStyle& style,
               const UiState& state);

}  // namespace platform
