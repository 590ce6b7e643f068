/*
 * Keeps a component's callbacks in step with its state: each change sets a flag first, then
 * SyncState compares the flags and makes the calls that are due.
 */
#include "platform/scene/Component.h"

#include "platform/core/Log.h"
#include "platform/scene/SceneState.h"

namespace platform {

void Component::SetEnabled(bool isEnabled) {
    m_isEnabled = isEnabled;
    SyncState();
}

void Component::Destroy() {
    SceneState::Get().QueueDestruction(*this);
}

void Component::SyncState() {
    const auto isLive = [this] { return !m_isDestroyed && m_object->ActiveInHierarchy(); };
    if (!m_isAwake && isLive()) {
        m_isAwake = true;
        Log::Guard([this] { OnWake(); });
    }
    // Liveness is asked again here because OnWake may have deactivated the object or disabled the
    // component.
    if (m_isRunning == (m_isEnabled && isLive())) return;

    // Flipped before the callback, so a nested SyncState sees the new state and does not repeat
    // the call.
    m_isRunning = !m_isRunning;
    if (m_isRunning) SceneState::Get().Enlist(*this);
    Log::Guard([this] { m_isRunning ? OnEnable() : OnDisable(); });
}

void Component::NotifyDestroyed() {
    if (std::exchange(m_isDestroyed, true)) return;
    // With the destroyed flag set nothing counts as live, so a running component gets OnDisable
    // before OnDestroy.
    SyncState();
    if (m_isAwake) Log::Guard([this] { OnDestroy(); });
}

}  // namespace platform
