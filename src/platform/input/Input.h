#pragma once

#include <string>

#include "platform/core/Math.h"

namespace platform {

enum class Key { F1, F2, Backspace, Enter };

// What the player is doing in the current frame: the primary pointer (the mouse or the first finger), the
// wheel, keys and typed text. The window, or a test, reports events as they happen; they show from the start
// of the next frame.
//
// Events that one frame cannot show are spread over the following frames, in order, so none is lost. However
// quick a gesture is, one frame shows the press where it happened, the pointer is seen held where it was let
// go, and a later frame shows the release.
class Input {
public:
    static bool PointerWentDown();
    // Also true in the frame of the press; false in the frame of the release.
    static bool PointerHeld();
    static bool PointerWentUp();
    // In pixels from the bottom left of the screen.
    static Vec2 PointerPosition();
    // Notches turned in this frame, positive away from the player.
    static float WheelTurn();

    static bool KeyWentDown(Key key);
    // UTF-8. It was typed before the keys of the same frame went down.
    static const std::string& TypedText();

    static void MovePointer(Vec2 position);
    static void PressPointer(Vec2 position);
    static void ReleasePointer(Vec2 position);
    static void TurnWheel(float notches);
    static void PressKey(Key key);
    static void TypeText(std::string text);
};

}  // namespace platform
