/*
 * Stores what a loading view works with and supplies default routines that each wait one frame.
 */
#include "engine/runtime/scenes/BaseLoad.h"

#include <utility>

namespace Kesmer {

using namespace platform;

bool BaseLoad::InitOpen(Ref<FCLoadingPlane> lp, std::shared_ptr<LoadMode> tool) {
    // Both members are set before Init, so an override can use them.
    mMainPlane = std::move(lp);
    mTool = std::move(tool);
    return Init();
}

Routine BaseLoad::PlayStart() {
    co_await NextFrame();
}

Routine BaseLoad::PlayResoureOver() {
    co_await NextFrame();
}

Routine BaseLoad::PlayEnd() {
    co_await NextFrame();
}

}  // namespace Kesmer
