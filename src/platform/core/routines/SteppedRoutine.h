#pragma once

#include "platform/core/routines/Task.h"

namespace platform {

// A routine that its holder resumes by hand instead of the scheduler, and so can hold back or give up
// between any two of its waits. It is unwound with this object.
class SteppedRoutine {
public:
    explicit SteppedRoutine(Routine routine);
    SteppedRoutine(const SteppedRoutine&) = delete;
    SteppedRoutine& operator=(const SteppedRoutine&) = delete;

    // Whether the time that the routine asked to wait is over.
    bool IsDue() const;
    // Runs it up to its next wait; false once it has ended. What it throws comes out here.
    bool Step();

private:
    detail::Fiber m_fiber;
    Routine m_routine;
};

}  // namespace platform
