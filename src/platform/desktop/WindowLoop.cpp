#include "platform/desktop/WindowLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Process.h"
#include "platform/core/Time.h"
#include "platform/desktop/IdleThrottle.h"
#include "platform/desktop/Window.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Frame.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kUsualFrameRate = 60;
constexpr int kMinimizedPollRate = 10;

Clock::duration FramePeriod(const Window& window) {
    const int wanted = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : kUsualFrameRate;
    return Clock::duration(std::chrono::seconds(1)) / (window.IsMinimized() ? kMinimizedPollRate : wanted);
}

void Show(Window& window) {
    // Failing to draw must not end the run before the game has had its chance to save.
    Log::Guard([] { Rendering::DrawFrame(); });
    window.Present();
}

}  // namespace

int RunWindowLoop(Window& window, Delegate<> afterFirstPicture) {
    Clock::time_point lastStep = Clock::now();
    Clock::time_point due = lastStep;
    double processorTime = Process::ProcessorSeconds();
    IdleThrottle throttle;
    while (true) {
        if (window.PollEvents()) throttle.NoteActivity();
        if (Frame::IsQuitRequested()) break;
        if (!window.IsMinimized()) {
            const Clock::time_point stepBefore = std::exchange(lastStep, Clock::now());
            const double processorTimeBefore = std::exchange(processorTime, Process::ProcessorSeconds());
            const double elapsed = std::chrono::duration<double>(lastStep - stepBefore).count();
            Frame::Step(elapsed);
            if (throttle.ShouldDraw(elapsed, processorTime - processorTimeBefore)) {
                Show(window);
                std::exchange(afterFirstPicture, {})();
            }
        }
        // A late frame is not made up for by hurrying the next ones.
        due = std::max(due + FramePeriod(window), Clock::now());
        std::this_thread::sleep_until(due);
    }
    Frame::Quit();
    return Frame::ExitCode();
}

}  // namespace platform
