/*
 * Holds what timers share: a handle drawn from a counter in the runtime slot, a start time, a
 * state and an owner. A stop lasts until ResetData, since PauseTimer leaves a stopped timer alone.
 */
#include "engine/runtime/timers/TEvent.h"

#include "engine/resources/diagnostics/ScriptsTime.h"
#include "engine/runtime/core/ZefraManager.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace Kesmer {

using namespace platform;

namespace {

struct HandleCounter {
    std::int64_t MaxHandle = 0;
};

}  // namespace

TEvent::TEvent()
    : _startTime(Now()),
      m_handle(++Runtime::Slot<HandleCounter>().MaxHandle),
      stBody(ZefraManager::Engine()) {}

double TEvent::Now() {
    return static_cast<double>(ScriptsTime::GetTimes());
}

float TEvent::totalTime() const {
    return static_cast<float>((Now() - _startTime) / 1000);
}

void TEvent::StopTimer() {
    m_state = EventState::ES_Stop;
}

void TEvent::PauseTimer(bool ispause) {
    if (m_state == EventState::ES_Normal || m_state == EventState::ES_Pause) {
        m_state = ispause ? EventState::ES_Pause : EventState::ES_Normal;
    }
}

void TEvent::SetBody(Ref<Component> com, const std::string& keyName) {
    // The host's component is the fallback. If that is missing too, editor mode lets IsValid do
    // without an owner.
    stBody = com ? com : ZefraManager::Engine();
    _IsEditor = !stBody;
    if (_IsEditor) {
        _BodyName = "Editor_";
    } else {
        _BodyName = keyName.empty() ? stBody->Object().Name() : keyName;
    }
}

void TEvent::LogShow() {
    // The owner is gone by now, so the line uses the name that SetBody stored.
    if (!stBody) Log::Info("<color=#660000>" + _BodyName + ":实体已删除,但是定时器没有清空....</color>");
}

void TEvent::ResetData() {
    _startTime = Now();
    m_state = EventState::ES_Normal;
}

}  // namespace Kesmer
