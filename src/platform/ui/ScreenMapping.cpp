/*
 * Builds the mapping from local units to pixels by climbing to the root canvas and adding one step
 * for each object on the way back down.
 */
#include "platform/ui/ScreenMapping.h"

#include <algorithm>

#include "platform/ui/Canvas.h"

namespace platform {

ScreenMapping ScreenMapping::Of(const SceneObject& object) {
    if (const Canvas* canvas = object.FindComponent<Canvas>(); canvas && canvas->IsRoot()) {
        const float scale = canvas->ScaleFactor();
        // The origin of a root canvas is the middle of its pixels, whatever its object's own
        // position.
        return {canvas->PixelSize() / 2.0f, {scale, 0}, {0, scale}};
    }
    const Ref<SceneObject> parent = object.Parent();
    return (parent ? Of(*parent) : ScreenMapping()).ForChild(object);
}

ScreenMapping ScreenMapping::ForChild(const SceneObject& child) const {
    const auto turned = [&](Vec3 axis) {
        const Vec3 inParent = child.LocalRotation() * axis;
        // Depth is dropped, so a turn about x or y makes the picture narrower.
        return XAxis * inParent.x + YAxis * inParent.y;
    };
    return {ToScreen(Vec2(child.LocalPosition())), turned(kRight) * child.LocalScale().x,
            turned(kUp) * child.LocalScale().y};
}

ScreenMapping ScreenMapping::ScaledAbout(Vec2 localCenter, float factor) const {
    // Keeps the centre in place: for centre 10 and factor 0.5 the origin moves by 5, and 5 + 10 *
    // 0.5 is 10 again.
    return {ToScreen(localCenter * (1 - factor)), XAxis * factor, YAxis * factor};
}

std::optional<Vec2> ScreenMapping::ToLocal(Vec2 screen) const {
    const glm::mat2 axes(XAxis, YAxis);
    if (glm::determinant(axes) == 0) return std::nullopt;
    return glm::inverse(axes) * (screen - Origin);
}

Rect ScreenMapping::Bounds(const Rect& local) const {
    const Vec2 center = ToScreen(local.Center());
    const Vec2 reach = (glm::abs(XAxis) * local.width + glm::abs(YAxis) * local.height) / 2.0f;
    return Rect::FromCorners(center - reach, center + reach);
}

float ScreenMapping::Scale() const {
    return std::max(glm::length(XAxis), glm::length(YAxis));
}

}  // namespace platform
