#pragma once

namespace Game {

// The layers that panels open on, lowest first.
enum class UILayer { Low, Normal, High };

}  // namespace Game
