#pragma once

namespace Kesmer {

// How a file name is to be read: as a whole path, below the writable folder, or as a packed resource.
enum class FFilePath { FP_Abs, FP_Cache, FP_Relative };

}  // namespace Kesmer
