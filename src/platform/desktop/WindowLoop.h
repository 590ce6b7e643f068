#pragma once

namespace platform {

class Window;

// Steps and draws frames at the target frame rate, sleeping in between, until a quit is requested; then ends
// the run and returns the exit code. No frames pass while the window is minimised. See also `IdleThrottle`.
int RunWindowLoop(Window& window);

}  // namespace platform
