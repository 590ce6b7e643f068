#pragma once

namespace Game {

// Lets scenes and templates name every component of the game, those of the layers below included.
void RegisterGameTypes();

}  // namespace Game
