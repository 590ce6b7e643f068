#pragma once

namespace Game {

// Lets templates name the framework's components.
void RegisterFrameworkTypes();

}  // namespace Game
