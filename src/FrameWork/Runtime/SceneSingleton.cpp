#include "FrameWork/Runtime/SceneSingleton.h"

#include <fmt/format.h>

#include "FrameWork/Runtime/Log.h"

namespace Frame::Game::Utility {

using ::Game::Log;
using platform::Component;
using platform::Ref;
using platform::SceneObject;

Ref<Component> SceneSingletonState::Get(const platform::TypeInfo& type, Components (*findAll)()) {
    if (applicationIsQuitting) {
        Log::Warning(
            fmt::format("[SceneSingleton] Instance '{}' already destroyed on application quit. "
                        "Won't create again - returning null.",
                        type.FullName));
        return {};
    }
    const std::lock_guard lock(_lock);
    if (_instance) return _instance;

    const Components found = findAll();
    if (found.empty()) {
        const Ref<SceneObject> object = SceneObject::Create("(SceneSingleton) " + type.FullName);
        object->KeepAcrossScenes();
        // Known before it wakes, so that it can ask for itself.
        object->SetActive(false);
        _instance = object->AddComponent(type);
        object->SetActive(true);
        return _instance;
    }
    _instance = found.front();
    if (found.size() > 1) {
        Log::Error(
            "[SceneSingleton] Something went really wrong  - there should never be more than 1 singleton! "
            "Reopenning the scene might fix it.");
    } else {
        Log::Info("[SceneSingleton] Using instance already created: " + _instance->Object().Name());
    }
    return _instance;
}

}  // namespace Frame::Game::Utility
