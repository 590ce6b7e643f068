/*
 * Claims a data folder by opening the folder itself and locking that descriptor, which stays
 * locked for as long as the object lives.
 */
#include "platform/storage/DataFolderLock.h"

#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>

namespace platform {

namespace {

// Runs inside the member initialiser, because the folder must exist before it can be opened. A
// folder that is already there is no error.
const std::filesystem::path& Created(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::system_error(error, fmt::format("cannot make the data folder {}", folder.string()));
    return folder;
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
    : m_folder(Created(folder), O_RDONLY | O_DIRECTORY) {
    if (m_folder.TryLock()) return;
    throw std::runtime_error(
        fmt::format("Another game is already using the data folder {}. Close it, or choose another folder "
                    "with --data-dir.",
                    folder.string()));
}

}  // namespace platform
