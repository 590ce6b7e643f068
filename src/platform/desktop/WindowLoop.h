#pragma once

#include "platform/core/Delegate.h"

namespace platform {

class Window;

// Steps and draws frames at the target frame rate, sleeping in between, until a quit is requested; then ends
// the run and returns the exit code. What escapes the frame's own guards also ends the run, and then goes on
// to the caller. No frames pass while the window is minimised. See also `IdleThrottle`.
// `afterFirstPicture` is for slow set-up that the player need not wait for.
int RunWindowLoop(Window& window, Delegate<> afterFirstPicture = {});

}  // namespace platform
