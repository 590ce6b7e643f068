/*
 * Brings up the root object on first use and, outside the log-in scene, reloads the open scene
 * through the scene manager.
 */
#include "engine/runtime/scenes/ZefraRoot.h"

#include "engine/runtime/core/ZefraManager.h"
#include "engine/runtime/scenes/LoadSceneManager.h"
#include "platform/scene/Scene.h"

namespace Kesmer {

ZefraRoot::Outcome ZefraRoot::BringUp() {
    if (ZefraManager::IsInitZefra()) return Outcome::SceneStays;
    ZefraManager::Create("CommonControl/Zefra");

    LoadSceneManager& scenes = LoadSceneManager::instance();
    if (platform::Scene::ActiveName() == scenes.GetSceneName(GameProgress::GP_LOG))
        return Outcome::SceneStays;
    // The name must be read before the relay load replaces the open scene.
    scenes.SetScene(GameProgress::GP_Menu, platform::Scene::ActiveName());
    scenes.LoadDirectScene(GameProgress::GP_NONE);
    scenes.LoadScene(GameProgress::GP_Menu);
    return Outcome::SceneIsReloading;
}

}  // namespace Kesmer
