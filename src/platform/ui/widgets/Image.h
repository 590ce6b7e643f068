#pragma once

#include <memory>

#include "platform/ui/Graphic.h"

namespace platform {

class Sprite;

// A sprite stretched over the rectangle, or plain colour without one. A sprite with a border is drawn in
// nine slices, so that its corners keep their shape.
class Image : public Graphic {
public:
    static void Describe(TypeBuilder<Image>& type);

    // "Sprite" in a template.
    std::shared_ptr<Sprite> Picture;
    // The share of a full turn that shows. As it falls, the picture is wiped clockwise from the top.
    float FillAmount = 1;
    // Draws the border thicker or thinner. A border too big for the rectangle shrinks by itself.
    float BorderScale = 1;

    void Draw(Batch2D& batch, const UiState& state) override;
};

}  // namespace platform
