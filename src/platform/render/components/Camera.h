#pragma once

#include <memory>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

namespace platform {

class Texture;

// A view of the scene along its object's forward axis, filling the screen or a texture.
//
// A screen point is in pixels from the bottom left and a viewport point runs from (0, 0) there to (1, 1).
// In both, z is the distance in front of the camera in world units.
class Camera : public Component {
public:
    static void Describe(TypeBuilder<Camera>& type);

    bool Orthographic = false;
    float OrthographicSize = 5;  // half the height of the view
    float FieldOfView = 60;      // vertical, in degrees
    // On a target narrower than this (width over height) the view grows taller instead of losing its sides.
    float MinAspect = 0;
    float NearClip = 0.3f;
    float FarClip = 1000;
    // Cameras draw in rising order of depth, each over those before it unless it clears.
    float Depth = 0;
    bool ClearsBackground = true;
    Color Background{0, 0, 0, 1};
    // One bit for each layer whose renderers it shows; 0 for a camera that only carries canvases.
    int CullingMask = ~0;
    // A texture of the format RenderTarget, or null for the screen.
    std::shared_ptr<Texture> TargetTexture;

    Vec2 PixelSize() const;
    float Aspect() const;
    bool Sees(int layer) const { return (static_cast<LayerMask>(CullingMask) & Layers::MaskOf(layer)) != 0; }
    // Width and height of the view, in world units, at a distance in front of the camera.
    Vec2 ViewSizeAt(float distance) const;
    Mat4 ViewProjection() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // Where the point would show if the camera stood at `eye`, turned as it is.
    Vec3 WorldToScreenPointFrom(Vec3 eye, Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec3 ViewportPointFrom(Vec3 eye, Vec3 world) const;
};

}  // namespace platform
