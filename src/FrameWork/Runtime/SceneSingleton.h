#pragma once

#include <mutex>
#include <typeinfo>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace Frame::Game::Utility {

// What `SceneSingleton` keeps for one component type.
class SceneSingletonState {
public:
    using Components = std::vector<platform::Ref<platform::Component>>;

    platform::Ref<platform::Component> Get(const platform::TypeInfo& type, Components (*findAll)());
    bool Exists() const { return _instance && !applicationIsQuitting; }
    void Refuse() { applicationIsQuitting = true; }

private:
    platform::Ref<platform::Component> _instance;
    // Recursive, since the new component may ask for itself as it wakes.
    std::recursive_mutex _lock;
    bool applicationIsQuitting = false;
};

// The base of a component of which the run has one. The first access finds it in the scene, or makes it
// on a new object that survives scene loads. Once a `T` was destroyed or the program is quitting, every
// access logs a warning and gives an empty handle.
//
// A `T` that overrides `OnDestroy` or `OnQuit` calls the one here.
template <class T>
class SceneSingleton : public platform::Component {
public:
    static platform::Ref<T> Instance() { return GetInstance(); }
    static platform::Ref<T> GetInstance() {
        return static_cast<T*>(platform::Runtime::Slot<State>().Get(platform::TypeOf<T>(), &FindAll).Get());
    }

    // Whether `Instance` would give the component without looking for one; for use while tearing down.
    static bool Exists() { return platform::Runtime::Slot<State>().Exists(); }

protected:
    void OnDestroy() override { platform::Runtime::Slot<State>().Refuse(); }
    void OnQuit() override { platform::Runtime::Slot<State>().Refuse(); }

private:
    struct State : SceneSingletonState {};

    static SceneSingletonState::Components FindAll() {
        const auto found = platform::Scene::FindAll<T>();
        return {found.begin(), found.end()};
    }
};

}  // namespace Frame::Game::Utility

namespace Game {
using ::Frame::Game::Utility::SceneSingleton;
}
