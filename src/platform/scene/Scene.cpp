/*
 * Answers questions about the open scene by walking the root list in SceneState, and asks for
 * scene changes by queueing them there. Nothing here switches scenes itself; that happens when the
 * next frame completes its loads.
 */
#include "platform/scene/Scene.h"

#include <fmt/format.h>

#include "platform/scene/SceneState.h"
#include "platform/scene/resources/Resources.h"
#include "platform/scene/resources/Template.h"

namespace platform {

std::vector<Ref<SceneObject>> Scene::Roots() {
    std::vector<Ref<SceneObject>> roots;
    // References are handed out in a list of their own, so a caller may add or remove roots while
    // walking it.
    for (const auto& root : SceneState::Get().Roots) roots.emplace_back(*root);
    return roots;
}

Ref<SceneObject> Scene::Find(std::string_view name) {
    Ref<SceneObject> found;
    for (const auto& root : SceneState::Get().Roots) {
        root->ForEachInTree(Inactive::Skip, [&](SceneObject& object) {
            // The walk is not cut short at a match, so the test on `found` is what keeps the first
            // one.
            if (!found && object.ActiveInHierarchy() && object.Name() == name) found = object;
        });
    }
    return found;
}

int Scene::ObjectCount() {
    int count = 0;
    for (const auto& root : SceneState::Get().Roots) {
        root->ForEachInTree(Inactive::Include, [&](SceneObject&) { ++count; });
    }
    return count;
}

const std::string& Scene::ActiveName() {
    return SceneState::Get().ActiveName;
}

std::shared_ptr<const SceneLoad> Scene::Load(std::string_view name) {
    // "Main" becomes "Scenes/Main", while "Levels/Main" is used as it is.
    const bool hasFolder = name.find('/') != std::string_view::npos;
    return Load(Resources::Require<Template>(fmt::format("{}{}", hasFolder ? "" : "Scenes/", name)));
}

std::shared_ptr<const SceneLoad> Scene::Load(std::shared_ptr<const Template> scene) {
    // Shared by the caller and the queue, so the caller may drop it without harming the load.
    auto progress = std::make_shared<SceneLoad>();
    SceneState::Get().QueueLoad(std::move(scene), progress);
    return progress;
}

}  // namespace platform
