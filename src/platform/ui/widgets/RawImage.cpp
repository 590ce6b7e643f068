/*
 * Draws one quad over the rectangle with the chosen part of a texture. Picture is not among the
 * described fields, so code has to set it.
 */
#include "platform/ui/widgets/RawImage.h"

#include "platform/ui/Quad.h"
#include "platform/ui/UiEffect.h"
#include "platform/ui/UiRect.h"

namespace platform {

void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.Base<Graphic>().Field("UvRect", &RawImage::UvRect);
}

void RawImage::Draw(Batch2D& batch, const UiState& state) {
    if (!Picture) return;
    batch.AddQuads(QuadOf(UiRect::Of(Object()), UvRect, Tint * state.Tint, state.Shown), Picture.get(),
                   CustomMaterial.get());
}

}  // namespace platform
