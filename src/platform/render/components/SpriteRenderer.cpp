/*
 * Turns a sprite into one quad for each pass it is drawn in. The object's world matrix gives the
 * centre and axes, and the public fields give the rest. Draw works everything out anew and changes
 * no field, so several cameras can share one component.
 */
#include "platform/render/components/SpriteRenderer.h"

#include "platform/core/Time.h"
#include "platform/core/types/TypeOf.h"
#include "platform/render/PassBuilder.h"
#include "platform/render/assets/Sprite.h"
#include "platform/scene/SceneObject.h"

namespace platform {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("Sprite", &SpriteRenderer::Picture)
        .Field("Color", &SpriteRenderer::Tint)
        .Field("Size", &SpriteRenderer::Size)
        .Field("Tiled", &SpriteRenderer::Tiled)
        .Field("Scroll", &SpriteRenderer::Scroll)
        .Field("FacesCamera", &SpriteRenderer::FacesCamera)
        .Field("OnTop", &SpriteRenderer::OnTop)
        .Field("SortingOrder", &SpriteRenderer::SortingOrder)
        .Field("Queue", &SpriteRenderer::Queue);
}

void SpriteRenderer::Draw(PassBuilder& pass) {
    if (!Picture) return;
    const Vec2 ownSize = Picture->Size() / Picture->PixelsPerUnit();
    // A sprite of 64 pixels at 32 per unit is 2 units wide. A tiled one gets no default, so a zero
    // Size draws nothing.
    const Vec2 size = Size == Vec2(0) && !Tiled ? ownSize : Size;
    if (size.x <= 0 || size.y <= 0) return;

    const Mat4& world = Object().WorldMatrix();
    const Vec3 center(world[3]);
    Vec3 right(world[0]);
    Vec3 up(world[1]);
    if (FacesCamera) {
        // The axis lengths carry the object's scale, which must outlive its rotation.
        right = pass.CameraRight() * glm::length(right);
        up = pass.CameraUp() * glm::length(up);
    }

    Rect uv{0, 0, 1, 1};
    if (Tiled) {
        // Only the fraction is narrowed from double, which keeps the drift smooth at large times.
        // A sprite 2 units wide with a scroll of 1 starts at fract(-1.5) = 0.5 after 3 seconds.
        const Vec2 start(glm::fract(glm::dvec2(-Scroll / ownSize) * Time::Now()));
        uv = Rect::FromCorners(start, start + size / ownSize);
    }
    pass.AddQuad({Picture.get(), center, right * (size.x / 2), up * (size.y / 2), Tint, uv, Tiled, OnTop},
                 MaterialAt(0), {SortingOrder, Queue});
}

}  // namespace platform
