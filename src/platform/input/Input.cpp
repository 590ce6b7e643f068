/*
 * Queues reports of input and shows them frame by frame. The reporting methods append to Waiting;
 * in the Input phase Latch clears the last frame's changes and takes reports in order until one is
 * refused, which then waits at the front with those behind it. The queries read the outcome, which
 * holds until the next Latch.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Frame.h"

namespace platform {

namespace {

struct Moved {
    Vec2 Position;
};
struct Pressed {};
struct Released {};
struct Turned {
    float Notches;
};
struct Typed {
    std::string Text;
};
using Report = std::variant<Moved, Pressed, Released, Turned, Key, Typed>;

// What lasts for one frame only.
struct Changes {
    bool Moved = false;
    bool WentDown = false;
    bool WentUp = false;
    float Wheel = 0;
    std::vector<Key> Keys;
    std::string Text;
};

class Devices : public Tracked {
public:
    Devices() { Frame::On(FramePhase::Input).Add({this, &Devices::Latch}); }

    Vec2 Position;
    bool Held = false;
    Changes ThisFrame;
    std::deque<Report> Waiting;

private:
    void Latch() {
        ThisFrame = {};
        const auto take = [this](const auto& report) { return Take(report); };
        while (!Waiting.empty() && std::visit(take, Waiting.front())) Waiting.pop_front();
    }

    bool ButtonChanged() const { return ThisFrame.WentDown || ThisFrame.WentUp; }

    // Each of these answers false for a report that has to wait for the next frame.
    bool Take(Moved move) {
        // A move to the same place passes at once, so the one that PressPointer adds does not
        // delay a press at rest.
        if (move.Position == Position) return true;
        // The position must stay where the button changed for the rest of this frame.
        if (ButtonChanged()) return false;
        Position = move.Position;
        ThisFrame.Moved = true;
        return true;
    }

    bool Take(Pressed) {
        if (Held) return true;
        if (ButtonChanged()) return false;
        Held = ThisFrame.WentDown = true;
        return true;
    }

    bool Take(Released) {
        if (!Held) return true;
        // Waiting after a move lets one frame show the pointer held at its new place. Press at A
        // and release at B take three frames: down at A, held at B, up at B.
        if (ButtonChanged() || ThisFrame.Moved) return false;
        Held = false;
        ThisFrame.WentUp = true;
        return true;
    }

    bool Take(Turned turn) {
        ThisFrame.Wheel += turn.Notches;
        return true;
    }

    bool Take(Key key) {
        // A frame shows a key once, so a second press of it waits for the next.
        if (Input::KeyWentDown(key)) return false;
        ThisFrame.Keys.push_back(key);
        return true;
    }

    bool Take(const Typed& typed) {
        // Text after a key waits, which keeps text ahead of keys within a frame: "a", Enter, "b"
        // shows "a" with Enter, then "b" a frame later.
        if (!ThisFrame.Keys.empty()) return false;
        ThisFrame.Text += typed.Text;
        return true;
    }
};

Devices& State() {
    return Runtime::Slot<Devices>();
}

}  // namespace

bool Input::PointerWentDown() {
    return State().ThisFrame.WentDown;
}

bool Input::PointerHeld() {
    return State().Held;
}

bool Input::PointerWentUp() {
    return State().ThisFrame.WentUp;
}

Vec2 Input::PointerPosition() {
    return State().Position;
}

float Input::WheelTurn() {
    return State().ThisFrame.Wheel;
}

bool Input::KeyWentDown(Key key) {
    return std::ranges::count(State().ThisFrame.Keys, key) > 0;
}

const std::string& Input::TypedText() {
    return State().ThisFrame.Text;
}

void Input::MovePointer(Vec2 position) {
    State().Waiting.emplace_back(Moved{position});
}

void Input::PressPointer(Vec2 position) {
    MovePointer(position);
    State().Waiting.emplace_back(Pressed{});
}

void Input::ReleasePointer(Vec2 position) {
    MovePointer(position);
    State().Waiting.emplace_back(Released{});
}

void Input::TurnWheel(float notches) {
    State().Waiting.emplace_back(Turned{notches});
}

void Input::PressKey(Key key) {
    State().Waiting.emplace_back(key);
}

void Input::TypeText(std::string text) {
    State().Waiting.emplace_back(Typed{std::move(text)});
}

}  // namespace platform
