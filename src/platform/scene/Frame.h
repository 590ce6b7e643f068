#pragma once

#include "platform/core/Event.h"

namespace platform {

// The points of a frame at which the platform's services do their work.
enum class FramePhase { Input, Services, Pointer, Physics, Animation, Layout, Render };

// Drives the scene. The window steps it with the time that has passed; a test steps it with the time it
// likes. One frame runs, in this order:
//
//  1. the clocks advance, and a requested scene replaces the open one;
//  2. the `Input` phase latches the devices, and `Services` delivers answers from outside;
//  3. `OnStart` of newly enabled components (also before each of the steps 5, 6 and 9);
//  4. the `Pointer` phase hands pointer events to the UI;
//  5. for every `Time::kFixedDelta` of scaled time: `OnFixedStep`, then the `Physics` phase;
//  6. `OnUpdate`, in the order in which the components were enabled;
//  7. routines whose wait is over;
//  8. the `Animation` phase;
//  9. `OnLateUpdate`;
// 10. destruction completes, with `OnDisable` and `OnDestroy`;
// 11. the `Layout` and `Render` phases.
//
// `OnWake`, `OnEnable` and `OnDisable` run inside the call that causes them.
class Frame {
public:
    static void Step(double realSeconds);

    // Raised at that point of every frame. Whatever a handler throws is logged and ends the phase, not the
    // frame.
    static Event<>& On(FramePhase phase);

    // Calls `OnPause` on the components of active objects when the state changes.
    static void SetPaused(bool isPaused);

    // Asks whoever steps the frames to stop after this one, and to exit with the code.
    static void RequestQuit(int exitCode = 0);
    static bool IsQuitRequested();
    static int ExitCode();

    // The end of a run: pauses, then calls `OnQuit`.
    static void Quit();
};

}  // namespace platform
