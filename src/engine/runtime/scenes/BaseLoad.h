#pragma once

#include <memory>

#include "engine/runtime/objects/UnitObject.h"
#include "platform/core/routines/Task.h"

namespace Kesmer {

class FCLoadingPlane;
class LoadMode;

// The base of a loading view: what the player sees of the loading window. The switch waits for its three
// routines, each of which takes one frame unless overridden.
class BaseLoad : public UnitObject {
public:
    // Whether the view is to be pooled after the switch rather than destroyed.
    bool InitOpen(platform::Ref<FCLoadingPlane> lp, std::shared_ptr<LoadMode> tool);

    // Before anything is loaded; before the old scene is left; when the new scene is ready.
    virtual platform::Routine PlayStart();
    virtual platform::Routine PlayResoureOver();
    virtual platform::Routine PlayEnd();

protected:
    virtual bool Init() { return false; }

    platform::Ref<FCLoadingPlane> mMainPlane;
    std::shared_ptr<LoadMode> mTool;
};

}  // namespace Kesmer
