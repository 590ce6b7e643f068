/*
 * Runs the desktop window and its loop on SDL's offscreen driver, feeding it with pushed SDL
 * events. Witness notes the callbacks that a component receives, which tells how minimising,
 * closing, signals and failures reach the game. For picture rates, SteppedClock serves as both the
 * loop's clock and the render back end, so many seconds of play pass without real waiting. Those
 * tests install it, run the loop until a simulated end time and count the pictures drawn;
 * IdleThrottle is also driven directly.
 */
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/core/Provider.h"
#include "platform/desktop/IdleThrottle.h"
#include "platform/desktop/LoopClock.h"
#include "platform/desktop/Window.h"
#include "platform/desktop/WindowLoop.h"
#include "platform/input/Input.h"
#include "platform/render/PlayOnScreen.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Rendering.h"
#include "platform/render/Screen.h"
#include "platform/scene/Component.h"
#include "platform/scene/Frame.h"
#include "support/RuntimeTest.h"

namespace platform {
namespace {

using testing::ElementsAre;

// Keeps the callbacks in the order they come. Tests compare the whole list, so an extra or
// repeated call fails as well as a missing one.
class Witness : public Component {
public:
    std::vector<std::string> Calls;

protected:
    void OnUpdate() override { Calls.emplace_back("update"); }
    void OnPause(bool isPaused) override { Calls.emplace_back(isPaused ? "pause" : "resume"); }
    void OnQuit() override { Calls.emplace_back("quit"); }
};

class WindowTest : public support::RuntimeTest {
protected:
    static Window Open() {
        // Both variables are settled before the window is made. With SDL_NO_SIGNAL_HANDLERS
        // inherited from the environment, SDL would not install its own handlers for SIGINT and
        // SIGTERM.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        unsetenv("SDL_NO_SIGNAL_HANDLERS");
        return Window("test", Vec2Int(200, 300));
    }

    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
    static void PushWindowEvent(Uint8 kind) { Push({.window = {.type = SDL_WINDOWEVENT, .event = kind}}); }

    Ref<Witness> m_witness = SceneObject::Create("Witness")->AddComponent<Witness>();
};

TEST_F(WindowTest, TheLeftButtonIsThePointerCountedFromTheBottomLeft) {
    Window window = Open();
    EXPECT_EQ(Screen::Size(), Vec2(200, 300));

    // The right button goes first and must leave no trace: had it counted, the press would be at
    // (1, 298).
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 1, .y = 1}});
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 20, .y = 0}});
    window.PollEvents();
    Step();
    EXPECT_TRUE(Input::PointerWentDown());
    // SDL counts rows from the top, so row 0 of 300 becomes 300 - 1 - 0 = 299.
    EXPECT_EQ(Input::PointerPosition(), Vec2(20, 299));

    Push({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 20, .y = 0}});
    window.PollEvents();
    Step();
    EXPECT_TRUE(Input::PointerWentUp());
}

TEST_F(WindowTest, MinimisingPausesTheGameUntilTheWindowIsRestored) {
    Window window = Open();
    for (const Uint8 event : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
        PushWindowEvent(event);
        window.PollEvents();
        EXPECT_EQ(window.IsMinimized(), event == SDL_WINDOWEVENT_MINIMIZED);
    }
    EXPECT_THAT(m_witness->Calls, ElementsAre("pause", "resume"));
}

// The signal that ends the run, or none for the window's close button.
class WindowEnd : public WindowTest, public testing::WithParamInterface<int> {};

TEST_P(WindowEnd, ClosingOrATerminationSignalEndsTheLoopWithAPause) {
    Window window = Open();
    // Acts in the first frame's Render phase, after its update. The single update expected below
    // means that no second frame begins.
    Frame::On(FramePhase::Render).Add([] {
        if (GetParam() == 0) return Push({.quit = {.type = SDL_QUIT}});
        std::raise(GetParam());
    });
    EXPECT_EQ(RunWindowLoop(window), 0);
    EXPECT_THAT(m_witness->Calls, ElementsAre("update", "pause", "quit"));
}

INSTANTIATE_TEST_SUITE_P(Signal, WindowEnd, testing::Values(0, SIGTERM, SIGINT, SIGHUP));

TEST_F(WindowTest, AFailureThatLeavesTheLoopStillEndsTheRunWithAPause) {
    Window window = Open();
    // An int is thrown, so ending the run cannot depend on std::exception, and the failure still
    // has to reach the caller.
    EXPECT_ANY_THROW(RunWindowLoop(window, [] { throw 7; }));
    EXPECT_THAT(m_witness->Calls, ElementsAre("update", "pause", "quit"));
}

TEST_F(WindowTest, WithoutADisplayItRefusesToRunUnseen) {
    unsetenv("SDL_VIDEODRIVER");
    // Leaves no way to a display: X11 has no DISPLAY to go by and the Wayland socket does not
    // exist.
    unsetenv("DISPLAY");
    setenv("WAYLAND_DISPLAY", "/nonexistent", 1);
    EXPECT_THAT([] { Window("test"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("No display")));
}

// A clock that the loop moves itself, and a back end that counts the pictures it draws and charges each to
// the processor. The pictures take no time, or these times in turn.
class SteppedClock : public LoopClock, public NullRenderBackend {
public:
    static constexpr double kCostOfPicture = 0.04;

    double Time = 0;
    double Processor = 0;
    std::vector<double> PicturesAt;
    std::vector<double> PictureTimes;

    double Now() override { return Time; }
    // Jumps to the moment but never goes back, so a moment already past costs no time.
    void SleepUntil(double moment) override { Time = std::max(Time, moment); }
    double ProcessorSeconds() override { return Processor; }

    void Draw(const DrawList&) override {
        // The moment is noted before the picture's own time is added. With {0.02, 0.01} the first
        // picture takes 0.02, the second 0.01 and the third 0.02 again.
        PicturesAt.push_back(Time);
        if (!PictureTimes.empty()) Time += PictureTimes[(PicturesAt.size() - 1) % PictureTimes.size()];
        Processor += kCostOfPicture;
    }

    double PicturesASecond(double from, double to) const {
        return std::count_if(PicturesAt.begin(), PicturesAt.end(),
                             [&](double at) { return at >= from && at < to; }) /
               (to - from);
    }
};

// Whatever the screen shows follows play while it runs.
class Play : public Component {
protected:
    void OnUpdate() override { PlayOnScreen::NoteFrame(); }
};

struct Watching {
    const char* Name;
    bool IsPlay;
    bool HasPlayerTouched;
    std::vector<Uint8> WindowEvents;
    double PicturesASecond;
};

void PrintTo(const Watching& watching, std::ostream* out) {
    *out << watching.Name;
}

class WatchedWindow : public WindowTest, public testing::WithParamInterface<Watching> {};

// Figures taken from 21 to 26 s after the start, costly pictures, as with a software renderer.
TEST_P(WatchedWindow, ShowsEveryPictureOfPlayAndSavesOnlyWhereNothingIsLostButMotion) {
    const Watching& watching = GetParam();
    constexpr double kStart = 21;
    constexpr double kEnd = 26;
    // The provider takes ownership and the back end gets a plain pointer to the same object, so
    // the clock has to stay installed until the loop is done.
    auto owned = std::make_unique<SteppedClock>();
    SteppedClock& clock = *owned;
    Provider<LoopClock>::Install(std::move(owned));
    Window window = Open();
    Rendering::SetBackend(&clock);
    if (watching.IsPlay) m_witness->Object().AddComponent<Play>();
    for (const Uint8 event : watching.WindowEvents) PushWindowEvent(event);
    // The Render phase has to run even in frames that draw nothing: for a hidden window it is
    // still this callback that ends the loop. The motion is queued anew each time, so a touched
    // case never goes quiet.
    Frame::On(FramePhase::Render).Add([&] {
        if (watching.HasPlayerTouched) Push({.motion = {.type = SDL_MOUSEMOTION, .x = 5, .y = 5}});
        if (clock.Time >= kEnd) Frame::RequestQuit();
    });
    RunWindowLoop(window);
    EXPECT_NEAR(clock.PicturesASecond(kStart, kEnd), watching.PicturesASecond, 1);
}

constexpr double kEveryPicture = 60;

// The hidden window is also touched, to show that activity cannot bring its pictures back. The
// names become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, WatchedWindow,
    testing::Values(Watching{"ABattleWatchedWithoutTouching", true, false, {}, kEveryPicture},
                    Watching{"AMenuInUse", false, true, {}, kEveryPicture},
                    Watching{"AMenuLeftAlone", false, false, {}, IdleThrottle::kLeastPictureRate},
                    Watching{"ABattleInAWindowWithoutFocus",
                             true,
                             false,
                             {SDL_WINDOWEVENT_FOCUS_LOST},
                             IdleThrottle::kLeastPictureRate},
                    Watching{"ABattleInAWindowThatHasFocusAgain",
                             true,
                             false,
                             {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
                             kEveryPicture},
                    Watching{"ABattleInAHiddenWindow", true, true, {SDL_WINDOWEVENT_HIDDEN}, 0},
                    Watching{"ABattleInAWindowShownAgain",
                             true,
                             false,
                             {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN},
                             kEveryPicture}),
    [](const testing::TestParamInfo<Watching>& info) { return info.param.Name; });

struct Pacing {
    const char* Name;
    std::vector<double> PictureTimes;
    double From, To;
    double PicturesASecond;
};

void PrintTo(const Pacing& pacing, std::ostream* out) {
    *out << pacing.Name;
}

// For example, 2 gives {1, 0.005, 0.005}. SteppedClock repeats the list, so the cheap pictures
// must outlast the measured span: 200 of them at 60 a second last over 3 s.
std::vector<double> AStallOfASecondAndThen(int cheapPictures) {
    std::vector<double> times(1 + cheapPictures, 0.005);
    times.front() = 1;
    return times;
}

class PacedWindow : public WindowTest, public testing::WithParamInterface<Pacing> {};

TEST_P(PacedWindow, PicturesThatComeLateDoNotSlowTheRateButAStallIsNotHurriedAfter) {
    const Pacing& pacing = GetParam();
    auto owned = std::make_unique<SteppedClock>();
    SteppedClock& clock = *owned;
    clock.PictureTimes = pacing.PictureTimes;
    Provider<LoopClock>::Install(std::move(owned));
    Window window = Open();
    Rendering::SetBackend(&clock);
    m_witness->Object().AddComponent<Play>();
    Frame::On(FramePhase::Render).Add([&] {
        if (clock.Time >= pacing.To) Frame::RequestQuit();
    });
    RunWindowLoop(window);
    EXPECT_NEAR(clock.PicturesASecond(pacing.From, pacing.To), pacing.PicturesASecond, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, PacedWindow,
                         testing::Values(Pacing{"SomeLate", {0.02, 0.01}, 1, 6, kEveryPicture},
                                         Pacing{"AllLate", {0.025}, 1, 6, 40},
                                         // The second after the stall, which ends at 1 s.
                                         Pacing{"AStall", AStallOfASecondAndThen(200), 1.01, 1.99,
                                                kEveryPicture}),
                         [](const testing::TestParamInfo<Pacing>& info) { return info.param.Name; });

TEST(IdleThrottle, OnlyCostlyPicturesAreLeftOutAndOnlyWhileThePlayerIsAway) {
    IdleThrottle throttle;
    // Pictures a second over that many seconds, in frames of that length.
    const auto picturesIn = [&](double seconds, double costOfEach, double frame = 1.0 / 60) {
        int pictures = 0;
        bool hasDrawn = true;
        for (double time = 0; time < seconds; time += frame) {
            // Reports the cost of the frame before, which is nothing when no picture was drawn.
            hasDrawn = throttle.ShouldDraw(frame, hasDrawn ? costOfEach : 0, {});
            pictures += hasDrawn;
        }
        return pictures / seconds;
    };
    // The throttle keeps its state between calls, so their order matters. 19 s without activity is
    // still too soon to save, and cheap pictures keep the full rate for the 10 s after that;
    // costly ones then drop to the least rate.
    EXPECT_NEAR(picturesIn(19, 0.03), 60, 0.1);
    EXPECT_NEAR(picturesIn(10, 0.002), 60, 0.1);
    // A screen refreshed a little faster than sixty times a second still shows every other frame.
    for (const double frame : {1.0 / 60, 1.0 / 62}) {
        for (const double costOfEach : {0.03, 5.0}) {
            // The expected rate scales with the frame rate: 62 frames a second give 62 / 60 of the
            // least rate. Even 5 s a picture must not push it lower.
            EXPECT_NEAR(picturesIn(10, costOfEach, frame), IdleThrottle::kLeastPictureRate / 60 / frame, 0.2)
                << costOfEach << " s each, " << 1 / frame << " frames a second";
        }
    }
    throttle.NoteActivity();
    EXPECT_NEAR(picturesIn(1, 0.03), 60, 1);
}

}  // namespace
}  // namespace platform
