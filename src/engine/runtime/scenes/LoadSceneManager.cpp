/*
 * Maps progress keys to scene names and starts the loads that switch between them. The full switch
 * prepares a LoadMode and passes it to the loading window, while the direct load and the routine
 * start the load themselves and move the current key, keeping the old one as the last. Scenes must
 * be registered before they can be switched to.
 */
#include "engine/runtime/scenes/LoadSceneManager.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/runtime/core/ZefraManager.h"
#include "engine/runtime/scenes/FCLoadingPlane.h"
#include "platform/scene/Scene.h"
#include "platform/scene/resources/Template.h"

namespace Kesmer {

using namespace platform;

namespace {

std::shared_ptr<const SceneLoad> BeginLoad(const std::string& name) {
    const auto scene = ZefraManager::LoadBlueprint<Template>("Scenes/" + name);
    return scene ? Scene::Load(scene) : Scene::Load(name);
}

}  // namespace

void LoadSceneManager::SetScene(GameProgress key, std::string name) {
    mSceneProgress[key] = std::move(name);
}

const std::string& LoadSceneManager::GetSceneName(GameProgress key) const {
    const auto found = mSceneProgress.find(key);
    if (found == mSceneProgress.end()) {
        throw std::out_of_range(fmt::format("No scene is registered for the key {}", static_cast<int>(key)));
    }
    return found->second;
}

void LoadSceneManager::LoadScene(GameProgress pro, const LoadTools& tools) {
    // An unknown key must fail now, not after the open scene is gone.
    GetSceneName(pro);
    const auto mode = std::make_shared<LoadMode>(tools);
    mode->SetProgress(mCurGameProgress, pro);
    LastMode = std::exchange(CurMode, mode);
    FCLoadingPlane::StartLoad(pro, mode);
}

void LoadSceneManager::LoadDirectScene(GameProgress pro) {
    if (!mSceneProgress.contains(pro)) return;
    // GP_NONE moves neither key, so after a relay the current key still stands for the scene that
    // was left.
    if (pro != GameProgress::GP_NONE) mLastGameProgree = std::exchange(mCurGameProgress, pro);
    // A registered name may be empty: the keys move, but no load starts.
    if (!GetSceneName(pro).empty()) BeginLoad(GetSceneName(pro));
}

Routine LoadSceneManager::LoadSceneAsy(GameProgress pro) {
    // The load comes first, so if it throws, both keys keep their values.
    const std::shared_ptr<const SceneLoad> load = BeginLoad(GetSceneName(pro));
    mLastGameProgree = std::exchange(mCurGameProgress, pro);
    while (!load->IsDone) co_await NextFrame();
}

}  // namespace Kesmer
