/*
 * Keeps one timer machine in the runtime slot and steps it from the controller's update, or from
 * EditorUpdate when there is no controller. Routine timers bypass the machine: SetYieldTimer
 * starts a coroutine that advances the timer's routine frame by frame until it ends, is stopped,
 * fails or loses its owner, and then calls End on the timer.
 */
#include "engine/runtime/timers/TimerController.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/runtime/timers/TimerMachine.h"
#include "engine/runtime/timers/Timer_Coroutine.h"
#include "platform/core/Log.h"
#include "platform/core/routines/SteppedRoutine.h"

namespace Kesmer {

using namespace platform;

namespace {

struct World {
    std::shared_ptr<TimerMachine> mWorldTimerMachine = std::make_shared<TimerMachine>();
};

std::shared_ptr<TimerMachine>& WorldMachine() {
    return Runtime::Slot<World>().mWorldTimerMachine;
}

// False once the run is over.
bool Advance(Timer_Coroutine& timer, SteppedRoutine& routine) {
    // Until the routine is due nothing else is looked at, so a stop or a lost owner takes effect
    // only then.
    if (!routine.IsDue()) return true;
    if (timer.state() == TEvent::EventState::ES_Stop) return false;
    if (!timer.IsValid()) {
        timer.LogShow();
        return false;
    }
    if (timer.state() == TEvent::EventState::ES_Pause) return true;
    try {
        return routine.Step();
    } catch (...) {
        LogTimerFailure();
        timer.StopTimer();
        return false;
    }
}

Routine Run(std::shared_ptr<Timer_Coroutine> timer) {
    {
        // Taken out of the timer and destroyed with this block, so the routine is gone before End
        // runs.
        SteppedRoutine routine(std::exchange(timer->GetIEnumerator(), {}));
        while (Advance(*timer, routine)) co_await NextFrame();
    }
    timer->End();
}

}  // namespace

void TimerController::Place(const std::shared_ptr<TimerEvent>& timer) {
    WorldMachine()->SetTimer(timer);
}

void TimerController::StopTimer(TimerEvent& timer) {
    timer.TurnTimer(TimerEvent::TimerTurnType::TT_Delete);
}

std::shared_ptr<Timer_Coroutine> TimerController::SetYieldTimer(std::shared_ptr<Timer_Coroutine> timer) {
    if (!instance()) throw std::logic_error("A routine timer needs a TimerController in the scene");
    instance()->StartRoutine(Run(timer));
    return timer;
}

void TimerController::EditorUpdate() {
    if (!instance()) WorldMachine()->Update();
}

void TimerController::EditorClear() {
    // Timers refer to their machine weakly, so once the old one is gone their requests do nothing.
    WorldMachine() = std::make_shared<TimerMachine>();
}

void TimerController::End() {
    EditorClear();
}

void TimerController::OnUpdate() {
    WorldMachine()->Update();
}

}  // namespace Kesmer
