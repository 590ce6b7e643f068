#pragma once

#include "platform/scene/Component.h"

namespace Kesmer {

// On the library's root object, "CommonControl/Zefra", which carries the timer controller and the main canvas
// from scene to scene.
class ZefraRoot : public platform::Component {
public:
    enum class Outcome { SceneStays, SceneIsReloading };

    // Makes the root object unless the library runs. Outside the log-in scene, which must be registered, it
    // then registers the open scene as `GP_Menu` and starts a switch to it.
    static Outcome BringUp();

protected:
    void OnWake() override { Object().KeepAcrossScenes(); }
};

}  // namespace Kesmer
