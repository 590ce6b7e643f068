#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Kesmer {

// Paths with forward slashes, and the folder and copy operations on them. What the file system refuses is
// thrown as `std::filesystem::filesystem_error`.
class FEPath {
public:
    static std::string StandardPath(std::string path);
    static std::string GetDirectoryName(const std::string& path);

    // Also makes the folders on the way. Gives nothing when the folder was there already.
    static std::optional<std::filesystem::path> CreateDirectory(const std::string& path);
    // Makes the target's folder and overwrites the target. A missing source is passed over in silence.
    static void Copy(const std::string& path, const std::string& desPath);
};

}  // namespace Kesmer
