#pragma once

#include "engine/runtime/core/Arguments.h"
#include "engine/runtime/events/MsgMesh.h"
#include "engine/runtime/objects/FBaseController.h"
#include "engine/runtime/scenes/LoadSceneManager.h"
#include "engine/runtime/scenes/ZefraRoot.h"

namespace Kesmer {

// The base of the controller `T` of a scene. When the program starts in its scene, it brings the library up
// and, unless that is the log-in scene, enters the scene anew through a full switch, so that `Begin` always
// finds the resources and managers ready.
template <class T>
class FSceneTemplate : public FBaseController<T> {
protected:
    // With the parameters of the switch that led here.
    virtual void Begin([[maybe_unused]] const Arguments& objs) {}
    // After the bin has been cleared.
    virtual void EndScene() {}
    // False for a scene that does without the library.
    virtual bool append_zefra() { return true; }

    void Init() override {
        if (append_zefra() && ZefraRoot::BringUp() == ZefraRoot::Outcome::SceneIsReloading) return;
        const auto mode = LoadSceneManager::instance().CurMode;
        Begin(mode ? mode->GetParams() : Arguments());
    }

    void End() override {
        mMsgMesh.Clear();
        EndScene();
    }

    MsgMesh mMsgMesh;
};

}  // namespace Kesmer
