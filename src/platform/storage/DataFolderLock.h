#pragma once

#include <filesystem>

#include "platform/storage/FileDescriptor.h"

namespace platform {

// Keeps every other game out of a data folder, since two would overwrite each other's progress. The system
// lifts the lock when the process ends, so a crash leaves nothing to clean up.
class DataFolderLock {
public:
    // Makes the folder if need be. Throws std::runtime_error when it is unusable or taken.
    explicit DataFolderLock(const std::filesystem::path& folder);

private:
    // The folder itself is locked, which also works when nothing can be written there.
    FileDescriptor m_folder;
};

}  // namespace platform
