#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/runtime/core/Arguments.h"
#include "engine/runtime/scenes/GameProgress.h"
#include "platform/core/Delegate.h"

namespace Kesmer {

// The steps of a scene switch.
enum class LoadType {
    // The loading window opens.
    LT_Begin,
    // Resources and managers are ready, and the old scene is about to be left. It is only announced.
    LT_BeginMask,
    // The new scene is loaded and preloaded.
    Lt_EnterMask,
    // The loading window has closed.
    Lt_Enter,
    // Played on the mode of the switch before, just ahead of `Lt_EnterMask`. It is not announced.
    Lt_Back,
};

// Something optional that a switch carries.
struct LoadTool {
    virtual ~LoadTool() = default;
};

// Names the template of the loading view.
struct PlaneMode : LoadTool {
    std::string PlaneName;
};

struct ActionMode : LoadTool {
    std::map<LoadType, platform::Delegate<>> mCallBack;
};

// What the controller of the next scene begins with.
struct ParamsMode : LoadTool {
    Arguments mObjs;
};

using LoadTools = std::vector<std::shared_ptr<LoadTool>>;

// The description of one scene switch.
class LoadMode {
public:
    // Of two tools of one type, the later is kept.
    explicit LoadMode(const LoadTools& tools = {});

    template <class T>
    std::shared_ptr<T> GetTool() const {
        const auto found = mTools.find(typeid(T));
        return found == mTools.end() ? nullptr : std::static_pointer_cast<T>(found->second);
    }

    // Each is empty, or does nothing, without its tool.
    std::string PlaneName() const;
    Arguments GetParams() const;
    void PlayLoad(LoadType t) const;

    void SetProgress(GameProgress from, GameProgress to);

    GameProgress FromSceneName = GameProgress::GP_NONE;
    GameProgress ToSceneName = GameProgress::GP_NONE;

private:
    std::map<std::type_index, std::shared_ptr<LoadTool>> mTools;
};

}  // namespace Kesmer
