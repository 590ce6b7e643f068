#pragma once

#include <vector>

namespace platform {

class Camera;
class Renderer;

// The cameras and renderers that are enabled, which enter and leave by themselves. A runtime slot.
struct RenderSet {
    std::vector<Camera*> Cameras;
    std::vector<Renderer*> Renderers;
};

}  // namespace platform
