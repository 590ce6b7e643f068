#pragma once

#include <memory>

#include "platform/core/Math.h"
#include "platform/render/components/Renderer.h"

namespace platform {

class Sprite;

// Shows an unlit sprite in the world, centred on its object in the object's xy plane.
class SpriteRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    std::shared_ptr<Sprite> Picture;
    Color Tint{1, 1, 1, 1};
    // In local units; zero, the default, means the sprite's own size unless it is tiled.
    Vec2 Size{0, 0};
    // Repeats the sprite at its own size instead of stretching it, drifting by `Scroll` units a second.
    bool Tiled = false;
    Vec2 Scroll{0, 0};
    // Turns to every camera, whatever the object's rotation.
    bool FacesCamera = false;
    // Shows even through the meshes in front of it.
    bool OnTop = false;
    // Higher orders are drawn over lower ones, within an order higher queues, and then the nearer sprite.
    int SortingOrder = 0;
    int Queue = 0;

    void Draw(PassBuilder& pass) override;
};

}  // namespace platform
