#pragma once

namespace SmallGame {

// Lets templates and scenes name the battle's components and settings.
void RegisterDisplayTypes();

}  // namespace SmallGame
