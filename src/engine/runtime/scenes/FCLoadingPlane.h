#pragma once

#include <memory>
#include <string>

#include "engine/runtime/scenes/LoadMode.h"
#include "engine/runtime/windows/BasePlane.h"

namespace Kesmer {

class BaseLoad;
class LoadPercent;
class Timer_Mix;

// The loading window, which carries out one scene switch: it closes the other windows, brings up the
// resources and the host's managers on the first switch of a run, leaves the open scene through the relay
// scene, loads the new one, waits for the host's preloading and closes itself.
class FCLoadingPlane : public BasePlane {
public:
    // Sent on the `EventManager` at each step, with the `LoadType` and the `std::shared_ptr<LoadMode>`.
    static constexpr const char* kLoadEvent = "LOADEVENT";

    // The target is that of the mode.
    static platform::Ref<FCLoadingPlane> StartLoad(GameProgress gp, std::shared_ptr<LoadMode> ld);

    // Takes the mode as its one argument.
    void Init(const Arguments& args) override;

    const LoadPercent& Percent() const { return *mLoadPercent; }

private:
    platform::Ref<BaseLoad> OpenView();
    platform::Routine PlayFun(GameProgress gp, platform::Ref<BaseLoad> view);
    platform::Routine LoadResources();
    platform::Routine StartUp(bool isNoPack);
    platform::Routine LeaveScene(std::string sceneName, GameProgress next, bool isNoPack);
    platform::Routine FollowPreload(std::shared_ptr<Timer_Mix> batch);
    void SetKey(const std::string& key, float progress);
    void Announce(LoadType step) const;

    std::shared_ptr<LoadPercent> mLoadPercent;
    std::shared_ptr<LoadMode> mCurLoadMode;
    std::shared_ptr<LoadMode> mLastLoadMode;
};

}  // namespace Kesmer
