/*
 * Converts points between world, viewport and screen, and builds the matrix that scenes are drawn
 * with. Both rest on ViewSizeAt, so a converted point agrees with the picture; a change to the
 * view's shape belongs there. Viewport space is the middle stage: screen points differ from it
 * only by the factor PixelSize. While enabled, a camera stands in the runtime's list of running
 * cameras.
 */
#include "platform/render/components/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/core/Runtime.h"
#include "platform/core/types/TypeOf.h"
#include "platform/render/Screen.h"
#include "platform/render/assets/Texture.h"
#include "platform/scene/RunningList.h"
#include "platform/scene/SceneObject.h"

namespace platform {

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("Orthographic", &Camera::Orthographic)
        .Field("OrthographicSize", &Camera::OrthographicSize)
        .Field("FieldOfView", &Camera::FieldOfView)
        .Field("MinAspect", &Camera::MinAspect)
        .Field("NearClip", &Camera::NearClip)
        .Field("FarClip", &Camera::FarClip)
        .Field("Depth", &Camera::Depth)
        .Field("ClearsBackground", &Camera::ClearsBackground)
        .Field("Background", &Camera::Background)
        .Field("CullingMask", &Camera::CullingMask);
}

Vec2 Camera::PixelSize() const {
    return TargetTexture ? TargetTexture->Size() : Screen::Size();
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Vec2 Camera::ViewSizeAt(float distance) const {
    const float aspect = Aspect();
    const float halfHeight =
        Orthographic ? OrthographicSize : distance * std::tan(glm::radians(FieldOfView) / 2);
    // With MinAspect 1.5, an orthographic size of 5 and a square target, the factor is 1.5 and the
    // view is 15 by 15. That is the width a target of aspect 1.5 would show at height 10. A
    // MinAspect of 0 leaves the factor at 1.
    return Vec2(aspect, 1) * (2 * halfHeight * std::max(MinAspect / aspect, 1.0f));
}

Mat4 Camera::ViewProjection() const {
    // A frustum is given by its sides on the near plane, hence the size at NearClip. An
    // orthographic view has the same size at every distance.
    const Vec2 half = ViewSizeAt(NearClip) / 2.0f;
    const Mat4 projection = Orthographic
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip)
                                : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip);
    // The scale is fixed at 1, so scaling the object does not distort the view.
    return projection * glm::inverse(ComposeMatrix(Object().Position(), Object().Rotation(), Vec3(1)));
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    return ViewportPointFrom(Object().Position(), world);
}

Vec3 Camera::ViewportPointFrom(Vec3 eye, Vec3 world) const {
    const Vec3 seen = glm::inverse(Object().Rotation()) * (world - eye);
    // Behind a perspective camera the distance and the view size are negative, which mirrors x and
    // y about the centre. Callers have to look at z to tell such points apart.
    const Vec2 view = ViewSizeAt(seen.z);
    // A point level with a perspective camera has no place in its picture.
    if (view.y == 0) return {0.5f, 0.5f, 0};
    return {Vec2(seen) / view + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec3 seen((Vec2(viewport) - 0.5f) * ViewSizeAt(viewport.z), viewport.z);
    return Object().Position() + Object().Rotation() * seen;
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    return {Vec2(viewport) * PixelSize(), viewport.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    return {Vec2(screen) / PixelSize(), screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::WorldToScreenPointFrom(Vec3 eye, Vec3 world) const {
    return ViewportToScreenPoint(ViewportPointFrom(eye, world));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec2 offCenter = screen / PixelSize() - 0.5f;
    // The heading runs through the point's place on the plane one unit ahead. With a field of view
    // of 60 degrees, the top edge rises 0.577 for each unit forward. Orthographic rays are all
    // parallel.
    const Vec3 heading = Orthographic ? kForward : glm::normalize(Vec3(offCenter * ViewSizeAt(1), 1));
    return {ScreenToWorldPoint({screen, NearClip}), Object().Rotation() * heading};
}

void Camera::OnEnable() {
    Runtime::Slot<RunningList<Camera>>().Add(*this);
}

void Camera::OnDisable() {
    Runtime::Slot<RunningList<Camera>>().Remove(*this);
}

}  // namespace platform
