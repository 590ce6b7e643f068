#pragma once

namespace platform {

// Whether what the screen shows follows the player's play: soldiers marching, the result of a battle coming
// in. Whatever runs such play notes it in every frame in which it does. The window then shows every picture
// of that frame, however long the player has kept their hands still, and saves the processor only on
// screens where nothing moves but decoration.
class PlayOnScreen {
public:
    static void NoteFrame();
    // Whether `NoteFrame` was called in the frame begun last.
    static bool InThisFrame();
};

}  // namespace platform
