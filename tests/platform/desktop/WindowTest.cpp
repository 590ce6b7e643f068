#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/desktop/IdleThrottle.h"
#include "platform/desktop/Window.h"
#include "platform/desktop/WindowLoop.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/Component.h"
#include "platform/scene/Frame.h"
#include "support/RuntimeTest.h"

namespace platform {
namespace {

using testing::ElementsAre;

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

    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 1, .y = 1}});
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 20, .y = 0}});
    window.PollEvents();
    Step();
    EXPECT_TRUE(Input::PointerWentDown());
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
    Frame::On(FramePhase::Render).Add([] {
        if (GetParam() == 0) return Push({.quit = {.type = SDL_QUIT}});
        std::raise(GetParam());
    });
    EXPECT_EQ(RunWindowLoop(window), 0);
    EXPECT_THAT(m_witness->Calls, ElementsAre("update", "pause", "quit"));
}

INSTANTIATE_TEST_SUITE_P(Signal, WindowEnd, testing::Values(0, SIGTERM, SIGINT));

TEST_F(WindowTest, WithoutADisplayItRefusesToRunUnseen) {
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
    setenv("WAYLAND_DISPLAY", "/nonexistent", 1);
    EXPECT_THAT([] { Window("test"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("No display")));
}

TEST(IdleThrottle, OnlyCostlyPicturesAreLeftOutAndOnlyWhileThePlayerIsAway) {
    IdleThrottle throttle;
    const auto picturesIn = [&](int seconds, double costOfEach) {
        int pictures = 0;
        bool hasDrawn = true;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            hasDrawn = throttle.ShouldDraw(1.0 / 60, hasDrawn ? costOfEach : 0);
            pictures += hasDrawn;
        }
        return pictures;
    };
    EXPECT_EQ(picturesIn(19, 0.03), 19 * 60);
    EXPECT_EQ(picturesIn(10, 0.002), 10 * 60);
    EXPECT_NEAR(picturesIn(10, 0.03) * 0.03 / 10, IdleThrottle::kCoreShare, 0.03);
    EXPECT_NEAR(picturesIn(10, 5), 10 / IdleThrottle::kLongestGap, 1);
    throttle.NoteActivity();
    EXPECT_EQ(picturesIn(1, 0.03), 60);
}

}  // namespace
}  // namespace platform
