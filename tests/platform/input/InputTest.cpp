/*
 * Checks how input that arrives between two frames is spread over the frames that follow. The
 * tests queue pointer, key, text and wheel events through Input, then step frame by frame and read
 * the state shown. Presses, releases and typed text must not be lost or reordered, while events
 * that do not conflict may share a frame.
 */
#include <string>

#include <fmt/format.h>

#include "platform/input/Input.h"
#include "support/RuntimeTest.h"

namespace platform {
namespace {

class InputFrames : public support::RuntimeTest {
protected:
    // Steps first, so it describes the frame that follows, for example "down held 1,2".
    static std::string NextPointer() {
        Step();
        const Vec2 position = Input::PointerPosition();
        return fmt::format("{}{}{}{},{}", Input::PointerWentDown() ? "down " : "",
                           Input::PointerHeld() ? "held " : "", Input::PointerWentUp() ? "up " : "",
                           position.x, position.y);
    }
};

TEST_F(InputFrames, TwoTapsBetweenTwoFramesAreBothSeenWhereTheyHappened) {
    for (const Vec2& place : {Vec2(1, 2), Vec2(3, 4)}) {
        Input::PressPointer(place);
        Input::ReleasePointer(place);
    }
    EXPECT_FALSE(Input::PointerHeld());
    for (const char* frame : {"down held 1,2", "up 1,2", "down held 3,4", "up 3,4", "3,4"})
        EXPECT_EQ(NextPointer(), frame);
}

TEST_F(InputFrames, AFlickIsSeenAsADragAndNotAsATap) {
    Input::MovePointer({5, 5});
    Input::PressPointer({10, 10});
    Input::MovePointer({50, 10});
    Input::ReleasePointer({90, 10});
    Input::MovePointer({99, 10});
    // The move to 50 is folded into the release: the frame held at 90 shows the drag before the
    // button goes up.
    for (const char* frame : {"down held 10,10", "held 90,10", "up 90,10", "99,10"})
        EXPECT_EQ(NextPointer(), frame);
}

TEST_F(InputFrames, AStrayReleaseOrARepeatedPressChangesNothing) {
    Input::ReleasePointer({1, 1});
    EXPECT_EQ(NextPointer(), "1,1");
    Input::PressPointer({1, 1});
    Step();
    Input::PressPointer({1, 1});
    EXPECT_EQ(NextPointer(), "held 1,1");
}

TEST_F(InputFrames, FastTypingKeepsItsOrderAndEveryKey) {
    Input::TypeText("ab");
    Input::TypeText("c");
    Input::PressKey(Key::Backspace);
    Input::PressKey(Key::Backspace);
    Input::TypeText("d");

    std::string text;
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        text += Input::TypedText();
        // Two presses of one key cannot share a frame, as KeyWentDown would tell them as one.
        // Typed text is added before the key is applied: "abc" becomes "ab", then "a", then "ad".
        if (Input::KeyWentDown(Key::Backspace)) text.pop_back();
    }
    EXPECT_EQ(text, "ad");
}

TEST_F(InputFrames, DifferentKeysAndWheelTurnsShareAFrame) {
    Input::TurnWheel(1);
    Input::PressKey(Key::F1);
    Input::PressKey(Key::F2);
    Input::TurnWheel(2);
    Step();
    EXPECT_TRUE(Input::KeyWentDown(Key::F1) && Input::KeyWentDown(Key::F2));
    // Turns add up within a frame, 1 + 2, and start from 0 in the next.
    EXPECT_EQ(Input::WheelTurn(), 3);
    Step();
    EXPECT_EQ(Input::WheelTurn(), 0);
}

}  // namespace
}  // namespace platform
