/*
 * Fits a root canvas to the screen or to its camera's view, and answers for the pixel size and
 * scale of the UI under it. Both answers are looked up through Root, so a nested canvas gives
 * those of its root. FitToScreen sets the rectangle first and then derives the object's scale from
 * it. A canvas is listed in the CanvasStack while it is enabled.
 */
#include "platform/ui/Canvas.h"

#include "platform/render/Screen.h"
#include "platform/render/components/Camera.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/CanvasStack.h"
#include "platform/ui/UiRect.h"

namespace platform {

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Field("Camera", &Canvas::m_camera)
        .Field("PlaneDistance", &Canvas::PlaneDistance)
        .Field("SortingLayer", &Canvas::SortingLayer)
        .Field("SortingOrder", &Canvas::SortingOrder)
        .Field("OverrideSorting", &Canvas::OverrideSorting);
}

Vec2 Canvas::PixelSize() const {
    const Ref<Camera> camera = WorldCamera();
    return camera ? camera->PixelSize() : Screen::Size();
}

float Canvas::ScaleFactor() const {
    const CanvasScaler* scaler = Root().Object().FindComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFor(PixelSize()) : 1;
}

void Canvas::FitToScreen() {
    if (!IsRoot()) return;
    const Ref<UiRect> rect = Object().GetOrAddComponent<UiRect>();
    if (rect->AnchorMin() != rect->AnchorMax()) rect->SetAnchor(Anchor::Center);
    rect->SetSizeDelta(PixelSize() / ScaleFactor());

    // With a camera, the rectangle's height is made to fill the view at PlaneDistance: 20 world
    // units over 1920 UI units give about 0.0104. Without one, a UI unit becomes ScaleFactor
    // pixels.
    const float scale = m_camera ? m_camera->ViewSizeAt(PlaneDistance).y / rect->Size().y : ScaleFactor();
    const Ref<SceneObject> parent = Object().Parent();
    // Dividing by the parent's scale cancels it: under a parent scaled by 2, the local scale is
    // halved.
    Object().SetLocalScale(scale / (parent ? parent->WorldScale() : Vec3(1)));
    if (m_camera) {
        FaceCamera(*m_camera);
    } else {
        Object().SetPosition({PixelSize() / 2.0f, 0});
    }
}

// Either way the two end up with the same rotation, PlaneDistance apart along the forward
// direction.
void Canvas::FaceCamera(Camera& camera) {
    SceneObject& eye = camera.Object();
    // A camera inside the canvas would run away if the canvas followed it, so there the camera gives way.
    if (eye.IsWithin(Object())) {
        eye.SetRotation(Object().Rotation());
        eye.SetPosition(Object().Position() - Object().Forward() * PlaneDistance);
    } else {
        Object().SetRotation(eye.Rotation());
        Object().SetPosition(eye.Position() + eye.Forward() * PlaneDistance);
    }
}

void Canvas::OnEnable() {
    CanvasStack::Get().Canvases.Add(*this);
    FitToScreen();
}

void Canvas::OnDisable() {
    CanvasStack::Get().Canvases.Remove(*this);
}

const Canvas& Canvas::Root() const {
    const Ref<SceneObject> parent = Object().Parent();
    // The search starts at the parent to leave this canvas out, and the recursion climbs until no
    // canvas lies above.
    const Ref<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

}  // namespace platform
