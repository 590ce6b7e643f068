#pragma once

#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace platform {

class Batch2D;
class Camera;
class RenderBackend;
struct DrawList;

// Turns the scene into pictures. Each enabled camera, lowest depth first, makes one pass of a draw list,
// which a back end then consumes; the default back end shows nothing, so the whole game runs in a test.
class Rendering {
public:
    // How the UI gets drawn: raised for each camera once its view of the world is complete, for the canvases
    // bound to it, and last with a null camera for the canvases that lie over everything.
    static Event<const Camera*, Batch2D&>& DrawCanvases();

    // Draws the scene as it stands. The window loop calls this after each frame; stepping frames in a test
    // draws nothing. The list is valid until the next call.
    static const DrawList& DrawFrame();

    // The caller keeps the back end alive until it sets another, or null to show nothing again. Set it
    // before anything is drawn: sprites keep the textures they were given.
    static void SetBackend(RenderBackend* backend);
    static RenderBackend& Backend();

    // Shows a line through the world in the next picture only, to the cameras that see the default layer.
    static void DrawDebugLine(Vec3 from, Vec3 to, Color color);
};

}  // namespace platform
