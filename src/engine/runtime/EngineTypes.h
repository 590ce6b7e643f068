#pragma once

namespace Kesmer {

// Makes the library's components known to the current runtime, so that templates can name them. Call it
// after `RegisterPlatform`.
void RegisterEngine();

}  // namespace Kesmer
