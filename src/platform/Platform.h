#pragma once

namespace platform {

// Registers the platform's components, assets and loaders with the current runtime. Everything it sets up
// works without a window.
void RegisterPlatform();

}  // namespace platform
