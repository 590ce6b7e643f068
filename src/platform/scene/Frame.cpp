/*
 * Runs one frame as a fixed sequence of scene work and phase events, and keeps the pause and exit
 * state in a runtime slot. Step never looks at either state itself: whoever calls it must check
 * IsQuitRequested and finally call Quit.
 */
#include "platform/scene/Frame.h"

#include <array>
#include <optional>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/routines/Routines.h"
#include "platform/scene/SceneState.h"

namespace platform {
namespace {

struct FrameState {
    // One event per phase, indexed by the enum's value, so Render has to stay the last enumerator.
    std::array<Event<>, static_cast<std::size_t>(FramePhase::Render) + 1> Phases;
    std::optional<int> ExitCode;
    bool IsPaused = false;
};

void Run(FramePhase phase) {
    Log::Guard([phase] { Frame::On(phase).Raise(); });
}

}  // namespace

void Frame::Step(double realSeconds) {
    SceneState& scene = SceneState::Get();
    Time::BeginFrame(realSeconds);
    scene.CompleteLoads();
    Run(FramePhase::Input);
    Run(FramePhase::Services);
    scene.RunStarts();
    Run(FramePhase::Pointer);
    // May run no step or several in one frame, depending on how much time has built up.
    while (Time::NextFixedStep()) {
        scene.RunFixedStep();
        Run(FramePhase::Physics);
    }
    scene.RunUpdate();
    Routines::ResumeDue();
    Run(FramePhase::Animation);
    scene.RunLateUpdate();
    // Comes before Layout and Render, so that what was destroyed this frame is no longer laid out
    // or drawn.
    scene.CompleteDestruction();
    Run(FramePhase::Layout);
    Run(FramePhase::Render);
}

Event<>& Frame::On(FramePhase phase) {
    return Runtime::Slot<FrameState>().Phases[static_cast<std::size_t>(phase)];
}

void Frame::SetPaused(bool isPaused) {
    if (std::exchange(Runtime::Slot<FrameState>().IsPaused, isPaused) != isPaused) {
        SceneState::Get().NotifyPause(isPaused);
    }
}

void Frame::RequestQuit(int exitCode) {
    std::optional<int>& requested = Runtime::Slot<FrameState>().ExitCode;
    // The first code other than zero stays: 0 then 3 gives 3, and 3 then 0 or 5 also gives 3.
    if (requested.value_or(0) == 0) requested = exitCode;
}

bool Frame::IsQuitRequested() {
    return Runtime::Slot<FrameState>().ExitCode.has_value();
}

int Frame::ExitCode() {
    return Runtime::Slot<FrameState>().ExitCode.value_or(0);
}

void Frame::Quit() {
    SetPaused(true);
    SceneState::Get().NotifyQuit();
}

}  // namespace platform
