/*
 * Runs the scene's frame work: it starts components, calls their tick callbacks, destroys what is
 * doomed and switches scenes. Requests go into queues and are worked off by the `Run` and
 * `Complete` methods, so that objects are not freed in the middle of a callback. The queues hold
 * `Ref`s, which are tested for null because an entry may be gone by its turn. A queue is swapped
 * out before it is walked, so callbacks may add to it.
 */
#include "platform/scene/SceneState.h"

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/scene/TreeCopier.h"
#include "platform/scene/resources/Template.h"

namespace platform {

SceneState& SceneState::Get() {
    return Runtime::Slot<SceneState>();
}

void SceneState::Shutdown() {
    m_loads.clear();
    // Callbacks run by the destruction may create new top-level objects, so this repeats until
    // none is left. Pending loads are dropped first and never reported as done.
    while (!Roots.empty()) {
        for (const auto& root : Roots) QueueDestruction(*root);
        CompleteDestruction();
    }
}

void SceneState::Enlist(Component& component) {
    if (!component.m_hasStarted) m_unstarted.emplace_back(component);
    for (std::size_t tick = 0; tick < m_tickers.size(); ++tick) {
        // The exchange marks the component as listed, so one that is switched off and on again
        // before the list is trimmed does not get two turns per tick.
        if (component.m_wantsTick[tick] && !std::exchange(component.m_isListed[tick], true)) {
            m_tickers[tick].emplace_back(component);
        }
    }
}

void SceneState::RunStarts() {
    while (!m_unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(m_unstarted, {})) {
            // The exchange comes last: a component that is not running drops out with
            // `m_hasStarted` still false and can be enlisted again. Setting the flag before
            // `OnStart` keeps a second entry from starting it twice.
            if (!component || !component->m_isRunning || std::exchange(component->m_hasStarted, true))
                continue;
            Log::Guard([&] { component->OnStart(); });
        }
    }
}

void SceneState::RunTick(Component::Tick tick, void (Component::*callback)()) {
    RunStarts();
    std::vector<Ref<Component>>& tickers = m_tickers[tick];
    // Components enabled meanwhile join the list behind `count` and have their turn next time.
    for (std::size_t i = 0, count = tickers.size(); i < count; ++i) {
        // Read by index on each pass, since a callback that enlists a component may make the
        // vector reallocate. With 3 listed and one added meanwhile, `count` stays 3.
        Component* component = tickers[i].Get();
        if (component && component->m_isRunning && component->m_hasStarted) {
            Log::Guard([&] { (component->*callback)(); });
        }
    }
    // Trimmed only after the walk, so the indexes above hold. Clearing `m_isListed` along with the
    // entry lets `Enlist` add the component again later.
    std::erase_if(tickers, [tick](const Ref<Component>& component) {
        if (!component) return true;
        component->m_isListed[tick] = component->m_isRunning && component->m_wantsTick[tick];
        return !component->m_isListed[tick];
    });
}

void SceneState::NotifyPause(bool isPaused) {
    for (const Ref<Component>& component : Scene::FindAll<Component>()) {
        Log::Guard([&] { component->OnPause(isPaused); });
    }
}

void SceneState::NotifyQuit() {
    for (const Ref<Component>& component : Scene::FindAll<Component>()) {
        Log::Guard([&] { component->OnQuit(); });
    }
}

void SceneState::CompleteDestruction() {
    while (!m_doomedObjects.empty() || !m_doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(m_doomedComponents, {})) {
            if (component) DestroyComponent(*component);
        }
        for (const Ref<SceneObject>& object : std::exchange(m_doomedObjects, {})) {
            // An object with neither a parent nor the root mark stands outside the scene and is
            // left alone.
            if (object && (object->m_parent || object->m_isSceneRoot)) DestroyTree(*object);
        }
    }
    Routines::DropEnded();
}

void SceneState::DestroyTree(SceneObject& root) {
    // The callbacks may put more into the tree, which goes with it. What they take out of it has been told
    // that it is destroyed, and so follows in the next round.
    for (bool isSettled = false; !isSettled;) {
        isSettled = true;
        for (const Ref<Component>& component : root.GetComponentsInChildren<Component>(Inactive::Include)) {
            // The list is a snapshot, so an earlier callback may have moved this component's
            // object out of the tree. The loop ends after a pass that finds nobody left to tell.
            if (component->m_isDestroyed || !component->Object().IsWithin(root)) continue;
            isSettled = false;
            component->Object().Destroy();
            component->NotifyDestroyed();
        }
    }
    // `tree` now owns the objects, so their memory lasts until this function returns, after the
    // routines have been dropped.
    const std::unique_ptr<SceneObject> tree = root.Detach();
    tree->ForEachInTree(Inactive::Include, [](SceneObject& object) {
        object.EndLife();
        for (const auto& component : object.m_components) component->EndLife();
    });
    // A routine's locals may refer to its owner, so it unwinds while that memory is still there.
    Routines::DropEnded();
}

void SceneState::DestroyComponent(Component& component) {
    component.NotifyDestroyed();
    component.EndLife();
    Routines::DropEnded();
    // Erasing gives up the owner's share and may free the component, so it comes last. The
    // predicate compares addresses only.
    std::erase_if(component.Object().m_components,
                  [&](const auto& each) { return each.get() == &component; });
}

void SceneState::QueueLoad(std::shared_ptr<const Template> scene, std::shared_ptr<SceneLoad> progress) {
    m_loads.push_back({std::move(scene), std::move(progress)});
}

void SceneState::CompleteLoads() {
    // A load queued during a switch waits for the next call. Of two loads already queued, the
    // first scene is fully woken and then replaced by the second.
    for (const PendingLoad& load : std::exchange(m_loads, {})) {
        SwitchTo(*load.Content);
        load.Progress->IsDone = true;
    }
}

void SceneState::SwitchTo(const Template& scene) {
    for (const auto& root : Roots) {
        if (!root->m_isKept) root->Destroy();
    }
    CompleteDestruction();
    // Set between the two scenes: callbacks of the old one still see the old name, those of the
    // new one see the new name.
    ActiveName = scene.Name();

    // The objects of a scene may refer to each other, so all are in place before the first one wakes.
    const std::unique_ptr<SceneObject> content = TreeCopier::Copy(scene.Root());
    // The template's root is only a holder: its children become top-level objects, and it is
    // discarded itself. The snapshot is needed because `Detach` takes them out of the list.
    const std::vector<Ref<SceneObject>> objects = content->Children();
    for (const Ref<SceneObject>& object : objects) SceneObject::Attach(object->Detach(), nullptr);
    for (const Ref<SceneObject>& object : objects) object->NotifyLoaded();
    std::vector<Component*> waking;
    for (const Ref<SceneObject>& object : objects) object->SpreadActive(true, waking);
    for (Component* component : waking) component->SyncState();
}

}  // namespace platform
