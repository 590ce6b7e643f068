/*
 * Runs each started routine as a chain of coroutines on its own fiber. `Start` lists a routine and
 * runs it to its first wait, `ResumeDue` continues those whose wait is over, and `DropEnded` later
 * removes and unwinds the finished ones. Stopping only sets a flag, so a coroutine frame is not
 * destroyed while it is running.
 */
#include "platform/core/routines/Routines.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace platform {

void detail::Fiber::Wait(double scaledSeconds, double realSeconds) {
    IsWaiting = true;
    // Both deadlines must pass; the one that was not asked for is the present moment and so is
    // already met.
    ScaledDeadline = Time::Now() + scaledSeconds;
    RealDeadline = Time::Real() + realSeconds;
}

bool detail::Fiber::IsWaitOver() const {
    return Time::Now() >= ScaledDeadline && Time::Real() >= RealDeadline;
}

void detail::Fiber::ResumeInnermost() {
    const std::coroutine_handle<> innermost = Chain.back();
    innermost.resume();
    // A coroutine that awaited another is not done, and the awaited one is now at the back. Once
    // that finishes and is popped, the next call resumes its awaiter, which picks up the result.
    if (innermost.done()) Chain.pop_back();
}

struct detail::StartedRoutine : Fiber {
    Routine Root;
    RefBase Owner;
    std::int64_t LastFrame = 0;
    bool IsStopped = false;

    bool IsRunning() const { return !IsStopped && Owner; }
    // The frame check keeps a routine from running twice in a frame, even if it was started during
    // `ResumeDue` and asked for no time.
    bool IsDue() const { return IsWaiting && LastFrame < Time::FrameCount() && IsWaitOver(); }

    void RunUntilWait() {
        LastFrame = Time::FrameCount();
        IsWaiting = false;
        while (!Chain.empty() && !IsWaiting && Owner) ResumeInnermost();
        // Still waiting, or the owner is gone; `DropEnded` unwinds it in the latter case.
        if (!Chain.empty()) return;
        IsStopped = true;
        // Rethrows what the root coroutine threw, inside the guard.
        Log::Guard([this] { Root.await_resume(); });
    }
};

namespace {

using RoutineList = std::vector<std::shared_ptr<detail::StartedRoutine>>;

struct Scheduler {
    Tracked ProgramOwner;
    RoutineList Started;

    // The list is emptied before the routines are destroyed, so a destructor that starts a routine
    // does not change a list under destruction.
    void Shutdown() { std::exchange(Started, {}); }
};

// The handle is taken by value, since the coroutine outlives the call to `Join`. It holds a weak
// pointer and so does not prolong the routine's life.
Routine WaitForEnd(RoutineHandle handle) {
    while (handle.IsRunning()) co_await NextFrame();
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    const auto routine = m_routine.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto routine = m_routine.lock()) routine->IsStopped = true;
}

Routine RoutineHandle::Join() const {
    return WaitForEnd(*this);
}

RoutineHandle Routines::Start(const Tracked& owner, Routine routine) {
    // Empty or already finished: there is nothing to run, and the handle reports that it is not
    // running.
    if (routine.await_ready()) return {};
    const auto started = std::make_shared<detail::StartedRoutine>();
    started->Root = std::move(routine);
    started->Owner = RefBase(&owner);
    started->Root.RunOn(*started);
    // Listed before it runs, so routines that it starts come after it.
    Runtime::Slot<Scheduler>().Started.push_back(started);
    started->RunUntilWait();
    return RoutineHandle(started);
}

const Tracked& Routines::ProgramOwner() {
    return Runtime::Slot<Scheduler>().ProgramOwner;
}

std::size_t Routines::Count() {
    return std::ranges::count_if(Runtime::Slot<Scheduler>().Started, &detail::StartedRoutine::IsRunning);
}

void Routines::ResumeDue() {
    const RoutineList& started = Runtime::Slot<Scheduler>().Started;
    // By index, since a routine may start others.
    for (std::size_t i = 0; i < started.size(); ++i) {
        // A copy, because a routine that starts another may make the vector reallocate.
        const auto routine = started[i];
        if (routine->IsRunning() && routine->IsDue()) routine->RunUntilWait();
    }
}

void Routines::DropEnded() {
    Scheduler* scheduler = Runtime::FindSlot<Scheduler>();
    if (!scheduler) return;
    // Unwinding runs destructors, which may start routines, so the ended ones leave the list first.
    RoutineList ended;
    std::erase_if(scheduler->Started, [&](const auto& routine) {
        if (routine->IsRunning()) return false;
        ended.push_back(routine);
        return true;
    });
}

}  // namespace platform
