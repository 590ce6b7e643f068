#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/runtime/core/UnitData.h"
#include "platform/scene/Component.h"

namespace Kesmer {

// The base of all timers: a handle, a state, a start time and an owner. A timer is valid only while its
// owner exists; the default owner is the host's component, so making a timer needs a host. Timers are
// shared between whoever runs them and whoever controls them, and are made with `std::make_shared`.
//
// Times are milliseconds of `ScriptsTime::GetTimes`, held as doubles so that they stay exact after days.
class TEvent : public UnitData, public std::enable_shared_from_this<TEvent> {
public:
    enum class EventState { ES_Normal, ES_Stop, ES_Pause, ES_Reset };

    TEvent();
    TEvent(const TEvent&) = delete;
    TEvent& operator=(const TEvent&) = delete;

    // Unique in a run, counting from 1.
    std::int64_t handle() const { return m_handle; }
    EventState state() const { return m_state; }
    const std::string& BodyName() const { return _BodyName; }
    bool IsValid() const { return m_state != EventState::ES_Stop && (stBody || _IsEditor); }
    // Seconds since the timer was made or reset, without its finished pauses.
    float totalTime() const;

    virtual void StopTimer();
    virtual void PauseTimer(bool ispause);
    // Without `com` the host's component owns the timer; if that is missing too, the timer is in editor
    // mode and valid until stopped. `keyName` replaces the owner's name in log lines.
    virtual void SetBody(platform::Ref<platform::Component> com, const std::string& keyName = {});
    // Reports a timer that has outlived its owner.
    virtual void LogShow();
    virtual void ResetData();

protected:
    static double Now();

    double _startTime;

private:
    std::int64_t m_handle;
    EventState m_state = EventState::ES_Normal;
    platform::Ref<platform::Component> stBody;
    std::string _BodyName;
    bool _IsEditor = false;
};

}  // namespace Kesmer
