#pragma once

namespace Game {

// How often a panel redraws the countdowns that it shows, in seconds of game time.
inline constexpr float kCountdownInterval = 0.3f;

}  // namespace Game
