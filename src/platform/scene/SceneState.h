#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace platform {

// The inside of the scene, known only to this folder: the objects at the top, the components that want
// frame callbacks, and what is waiting to be started, destroyed or loaded.
class SceneState {
public:
    static SceneState& Get();

    // Destroys every object, with the usual callbacks, while the other services still exist.
    void Shutdown();

    void Enlist(Component& component);
    void RunFixedStep() { RunTick(Component::kFixedStep, &Component::OnFixedStep); }
    void RunUpdate() { RunTick(Component::kUpdate, &Component::OnUpdate); }
    void RunLateUpdate() { RunTick(Component::kLateUpdate, &Component::OnLateUpdate); }
    void RunStarts();
    void NotifyPause(bool isPaused);
    void NotifyQuit();

    void QueueDestruction(SceneObject& object) { m_doomedObjects.emplace_back(object); }
    void QueueDestruction(Component& component) { m_doomedComponents.emplace_back(component); }
    void CompleteDestruction();

    void QueueLoad(std::shared_ptr<const Template> scene, std::shared_ptr<SceneLoad> progress);
    void CompleteLoads();

    std::vector<std::unique_ptr<SceneObject>> Roots;
    std::string ActiveName;

private:
    struct PendingLoad {
        std::shared_ptr<const Template> Content;
        std::shared_ptr<SceneLoad> Progress;
    };

    void RunTick(Component::Tick tick, void (Component::*callback)());
    void DestroyTree(SceneObject& root);
    void DestroyComponent(Component& component);
    void SwitchTo(const Template& scene);

    std::array<std::vector<Ref<Component>>, Component::kTickCount> m_tickers;
    std::vector<Ref<Component>> m_unstarted;
    std::vector<Ref<SceneObject>> m_doomedObjects;
    std::vector<Ref<Component>> m_doomedComponents;
    std::vector<PendingLoad> m_loads;
};

}  // namespace platform
