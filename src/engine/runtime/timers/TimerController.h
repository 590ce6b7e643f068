#pragma once

#include <concepts>
#include <memory>

#include "engine/runtime/objects/FBaseController.h"
#include "engine/runtime/timers/TimerEvent.h"

namespace Kesmer {

class Timer_Coroutine;

// The component that steps the program's one timer machine every frame and runs the routine timers.
// When it is destroyed, every pending timer goes with it.
class TimerController : public FBaseController<TimerController> {
public:
    template <std::derived_from<TimerEvent> T>
    static std::shared_ptr<T> SetTimer(std::shared_ptr<T> timer) {
        Place(timer);
        return timer;
    }
    // Takes the timer off the machine at its next frame, without changing the timer's state.
    static void StopTimer(TimerEvent& timer);

    // Runs the timer's routine up to its first wait. Throws when no controller exists.
    static std::shared_ptr<Timer_Coroutine> SetYieldTimer(std::shared_ptr<Timer_Coroutine> timer);

    // Steps the machine where there is no controller to do it.
    static void EditorUpdate();
    // Drops every timer.
    static void EditorClear();

protected:
    void End() override;

private:
    static void Place(const std::shared_ptr<TimerEvent>& timer);

    void OnUpdate() override;
};

}  // namespace Kesmer
