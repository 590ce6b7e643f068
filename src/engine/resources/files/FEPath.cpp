#include "engine/resources/files/FEPath.h"

#include <algorithm>

namespace Kesmer {

namespace fs = std::filesystem;

std::string FEPath::StandardPath(std::string path) {
    std::ranges::replace(path, '\\', '/');
    return path;
}

std::string FEPath::GetDirectoryName(const std::string& path) {
    return fs::path(StandardPath(path)).parent_path().string();
}

std::optional<fs::path> FEPath::CreateDirectory(const std::string& path) {
    if (path.empty() || !fs::create_directories(path)) return std::nullopt;
    return path;
}

void FEPath::Copy(const std::string& path, const std::string& desPath) {
    CreateDirectory(GetDirectoryName(desPath));
    if (!fs::is_regular_file(path)) return;
    // A crash must not leave half a target, and whoever has the old one open must go on seeing it.
    const std::string draft = desPath + ".new";
    fs::copy_file(path, draft, fs::copy_options::overwrite_existing);
    fs::rename(draft, desPath);
}

}  // namespace Kesmer
