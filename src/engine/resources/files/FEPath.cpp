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
    if (fs::is_regular_file(path)) fs::copy_file(path, desPath, fs::copy_options::overwrite_existing);
}

}  // namespace Kesmer
