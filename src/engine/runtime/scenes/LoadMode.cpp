/*
 * Keeps the optional tools of a switch by type and answers questions about them with defaults when
 * a tool is absent.
 */
#include "engine/runtime/scenes/LoadMode.h"

namespace Kesmer {

LoadMode::LoadMode(const LoadTools& tools) {
    for (const std::shared_ptr<LoadTool>& tool : tools) {
        // Filed under the object's actual type, so GetTool finds exact matches, not derived ones.
        // Null entries are skipped.
        if (const LoadTool* given = tool.get()) mTools[typeid(*given)] = tool;
    }
}

std::string LoadMode::PlaneName() const {
    const auto tool = GetTool<PlaneMode>();
    return tool ? tool->PlaneName : "";
}

Arguments LoadMode::GetParams() const {
    const auto tool = GetTool<ParamsMode>();
    return tool ? tool->mObjs : Arguments();
}

void LoadMode::PlayLoad(LoadType t) const {
    const auto tool = GetTool<ActionMode>();
    // Steps without a callback are passed over, since `at` would throw for them.
    if (tool && tool->mCallBack.contains(t)) tool->mCallBack.at(t)();
}

void LoadMode::SetProgress(GameProgress from, GameProgress to) {
    FromSceneName = from;
    ToSceneName = to;
}

}  // namespace Kesmer
