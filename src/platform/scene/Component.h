#pragma once

#include <cstdint>
#include <utility>

#include "platform/core/Ref.h"
#include "platform/core/routines/Routines.h"
#include "platform/scene/SceneObject.h"

namespace platform {

// A piece of state and behaviour on a scene object, which owns it. A component overrides the callbacks it
// needs; `Frame` tells their order. What a callback throws is logged, and the frame goes on.
//
// A template sets, and a clone copies, exactly the fields that the component's `Describe` lists. The
// constructor also runs for the inert originals inside a template, so work belongs in the callbacks.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *m_object; }
    const TypeInfo& Type() const { return *m_type; }

    bool Enabled() const { return m_isEnabled; }
    void SetEnabled(bool isEnabled);
    // True from `OnEnable` to `OnDisable`: enabled, on an object that is active in the scene.
    bool IsRunning() const { return m_isRunning; }

    // Removes this component alone, at the end of the frame.
    void Destroy();

    template <class T>
    Ref<T> GetComponent() const {
        return m_object->GetComponent<T>();
    }

    // Runs the coroutine up to its first wait. It ends with this component, not with its being disabled.
    template <class T>
    RoutineHandle StartRoutine(Task<T> task) {
        return Routines::Start(*this, std::move(task));
    }

protected:
    // In a new copy of a template or object, active or not, once the whole tree has its fields and its
    // parent, and before anything in it wakes. Not called for `AddComponent`.
    virtual void OnLoaded() {}
    // Once, when the object is first active in the scene, even if the component is disabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    // Once, before the first step or update that the component takes part in.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only for a component that has woken. Handles to it and its tree still read true.
    virtual void OnDestroy() {}
    // After the object itself was given another parent, active or not. `keptWorldPose` tells whether its
    // local transform was changed so that it stays in place.
    virtual void OnParentChanged([[maybe_unused]] bool keptWorldPose) {}
    virtual void OnPause([[maybe_unused]] bool isPaused) {}
    virtual void OnQuit() {}

private:
    friend class SceneObject;
    friend class SceneState;
    friend class TemplateReader;
    friend class TreeCopier;

    enum Tick : std::uint8_t { kFixedStep, kUpdate, kLateUpdate, kTickCount };

    // The defaults take the component off their list, so that it costs nothing from then on.
    virtual void OnFixedStep() { m_wantsTick[kFixedStep] = false; }
    virtual void OnUpdate() { m_wantsTick[kUpdate] = false; }
    virtual void OnLateUpdate() { m_wantsTick[kLateUpdate] = false; }

    // Makes whichever of the wake, enable and disable calls is due.
    void SyncState();
    void NotifyDestroyed();

    SceneObject* m_object = nullptr;
    const TypeInfo* m_type = nullptr;
    // The address that the type's description works on.
    void* m_instance = nullptr;
    bool m_isEnabled = true;
    bool m_isAwake = false;
    bool m_isRunning = false;
    bool m_hasStarted = false;
    bool m_isDestroyed = false;
    bool m_wantsTick[kTickCount] = {true, true, true};
    bool m_isListed[kTickCount] = {};
};

}  // namespace platform
