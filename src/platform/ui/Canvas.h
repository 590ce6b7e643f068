#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

class Camera;

// The top of a tree of UI objects, or a part of such a tree that is sorted by itself.
//
// A root canvas, one with no canvas above it, keeps its object's rectangle and transform covering the screen.
// Bound to a "Camera" it stands in front of that camera and is drawn with it; without one it is drawn over
// everything, and world units are pixels. Canvases of one camera are stacked by sorting layer, then by
// sorting order; among equals, what comes later in the hierarchy is drawn and hit on top.
class Canvas : public Component {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    int SortingLayer = 0;
    int SortingOrder = 0;
    // Until this is set, a nested canvas is sorted with its surroundings.
    bool OverrideSorting = false;
    float PlaneDistance = 100;

    bool IsRoot() const { return &Root() == this; }
    // These three answer for the root canvas.
    Ref<Camera> WorldCamera() const { return Root().m_camera; }
    Vec2 PixelSize() const;
    // Pixels for each UI unit.
    float ScaleFactor() const;

    // Brings a root canvas up to date with the screen, the scaler and the camera; every frame does so.
    void FitToScreen();

protected:
    void OnLoaded() override { FitToScreen(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    const Canvas& Root() const;
    void FaceCamera(Camera& camera);

    Ref<Camera> m_camera;
};

}  // namespace platform
