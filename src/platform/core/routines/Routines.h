#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/Ref.h"
#include "platform/core/routines/Task.h"

namespace platform {

namespace detail {
struct StartedRoutine;
}

// Lets the starter of a routine watch or stop it. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    // The routine is not resumed again; one that stops itself runs on to its next wait.
    void Stop() const;
    // Waits until the routine has ended, in whatever way.
    Routine Join() const;

private:
    friend class Routines;
    explicit RoutineHandle(std::weak_ptr<detail::StartedRoutine> routine) : m_routine(std::move(routine)) {}

    std::weak_ptr<detail::StartedRoutine> m_routine;
};

// The scheduler. A routine runs at once up to its first wait, is resumed once a frame after the updates, in
// the order of starting, and ends when its owner is destroyed. What it throws is logged.
class Routines {
public:
    static RoutineHandle Start(const Tracked& owner, Routine routine);

    // Starts a task and drops its result.
    template <class T>
        requires(!std::is_void_v<T>)
    static RoutineHandle Start(const Tracked& owner, Task<T> task) {
        return Start(owner, DropResult(std::move(task)));
    }

    // The owner for work that belongs to no object and may last as long as the runtime.
    static const Tracked& ProgramOwner();

    static std::size_t Count();

    // The frame's part: resumes the routines whose wait is over.
    static void ResumeDue();
    // Unwinds the routines that were stopped or lost their owner.
    static void DropEnded();

private:
    template <class T>
    static Routine DropResult(Task<T> task) {
        co_await task;
    }
};

}  // namespace platform
