#pragma once

namespace platform {

// Registers the UI's components and starts routing the pointer.
void RegisterUi();

}  // namespace platform
