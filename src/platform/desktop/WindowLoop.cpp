#include "platform/desktop/WindowLoop.h"

#include <exception>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Provider.h"
#include "platform/core/Time.h"
#include "platform/desktop/IdleThrottle.h"
#include "platform/desktop/LoopClock.h"
#include "platform/desktop/Window.h"
#include "platform/render/PlayOnScreen.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Frame.h"

namespace platform {
namespace {

constexpr int kUsualFrameRate = 60;
constexpr int kMinimizedPollRate = 10;

double FramePeriod(const Window& window) {
    const int wanted = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : kUsualFrameRate;
    return 1.0 / (window.IsMinimized() ? kMinimizedPollRate : wanted);
}

void Show(Window& window) {
    // Failing to draw must not end the run before the game has had its chance to save.
    Log::Guard([] { Rendering::DrawFrame(); });
    window.Present();
}

// The game saves when it is told that the run ends, so it is told so also when a failure ends the run.
class QuitOnFailure {
public:
    QuitOnFailure() = default;
    QuitOnFailure(const QuitOnFailure&) = delete;
    QuitOnFailure& operator=(const QuitOnFailure&) = delete;
    ~QuitOnFailure() {
        if (std::uncaught_exceptions() > m_failures) Frame::Quit();
    }

private:
    int m_failures = std::uncaught_exceptions();
};

}  // namespace

int RunWindowLoop(Window& window, Delegate<> afterFirstPicture) {
    LoopClock& clock = Provider<LoopClock>::Current();
    double lastStep = clock.Now();
    double due = lastStep;
    double processorTime = clock.ProcessorSeconds();
    IdleThrottle throttle;
    const QuitOnFailure quitOnFailure;
    while (true) {
        if (window.PollEvents()) throttle.NoteActivity();
        if (Frame::IsQuitRequested()) break;
        if (!window.IsMinimized()) {
            const double stepBefore = std::exchange(lastStep, clock.Now());
            const double elapsed = lastStep - stepBefore;
            const double processorTimeBefore = std::exchange(processorTime, clock.ProcessorSeconds());
            Frame::Step(elapsed);
            const IdleThrottle::Sight sight{!window.IsHidden(), window.HasFocus(),
                                            PlayOnScreen::InThisFrame()};
            if (throttle.ShouldDraw(elapsed, processorTime - processorTimeBefore, sight)) {
                Show(window);
                std::exchange(afterFirstPicture, {})();
            }
        }
        // A frame that comes late is followed at once, and those after it keep to their times. A stall
        // longer than a frame is not made up for by hurrying the next ones.
        const double period = FramePeriod(window);
        due += period;
        if (const double now = clock.Now(); now - due > period) due = now;
        clock.SleepUntil(due);
    }
    Frame::Quit();
    return Frame::ExitCode();
}

}  // namespace platform
