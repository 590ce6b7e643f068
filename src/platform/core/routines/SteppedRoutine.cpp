/*
 * Drives one routine on a private fiber, without owner or frame check. `Step` ends a wait even if
 * it is not over, so the holder asks `IsDue` first where that matters.
 */
#include "platform/core/routines/SteppedRoutine.h"

#include <utility>

namespace platform {

SteppedRoutine::SteppedRoutine(Routine routine) : m_routine(std::move(routine)) {
    if (!m_routine.await_ready()) m_routine.RunOn(m_fiber);
}

bool SteppedRoutine::IsDue() const {
    return m_fiber.IsWaitOver();
}

bool SteppedRoutine::Step() {
    m_fiber.IsWaiting = false;
    while (!m_fiber.Chain.empty() && !m_fiber.IsWaiting) m_fiber.ResumeInnermost();
    if (m_fiber.IsWaiting) return true;
    m_routine.await_resume();
    return false;
}

}  // namespace platform
