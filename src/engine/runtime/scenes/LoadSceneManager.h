#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/runtime/core/ManagerTemplate.h"
#include "engine/runtime/scenes/LoadMode.h"
#include "platform/core/routines/Task.h"

namespace Kesmer {

// Switches between scenes, which it knows by the keys that the game registers. A scene is looked for as any
// template is, under "Scenes/", so a bundle can bring or replace one.
class LoadSceneManager : public ManagerTemplate<LoadSceneManager> {
public:
    using LoadType = Kesmer::LoadType;
    using LoadTool = Kesmer::LoadTool;

    void SetScene(GameProgress key, std::string name);
    // Throws `std::out_of_range` for a key that is not registered, as do `LoadScene` and `LoadSceneAsy`.
    const std::string& GetSceneName(GameProgress key) const;

    // The full switch, behind the loading window. While that is open, it shows no further switch.
    void LoadScene(GameProgress pro, const LoadTools& tools = {});
    // The scene is there when the next frame begins. Does nothing for a key that is not registered, and the
    // relay scene leaves the current key as it is.
    void LoadDirectScene(GameProgress pro);
    platform::Routine LoadSceneAsy(GameProgress pro);

    GameProgress CurGameProgress() const { return mCurGameProgress; }
    GameProgress LastGameProgress() const { return mLastGameProgree; }

    // Those of the latest `LoadScene` and of the one before.
    std::shared_ptr<LoadMode> CurMode;
    std::shared_ptr<LoadMode> LastMode;

private:
    std::map<GameProgress, std::string> mSceneProgress;
    GameProgress mCurGameProgress = GameProgress::GP_NONE;
    GameProgress mLastGameProgree = GameProgress::GP_NONE;
};

}  // namespace Kesmer
