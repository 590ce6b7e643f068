#include "engine/resources/files/FEPath.h"

#include <algorithm>
#include <system_error>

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
    // What lies under the draft's name is left over or planted: a link there would have the copy written
    // wherever it points. So it goes, and the copy makes the draft anew, which it does only where nothing is.
    const std::string draft = desPath + ".new";
    std::error_code gone;
    fs::remove(draft, gone);
    fs::copy_file(path, draft);
    fs::rename(draft, desPath);
}

}  // namespace Kesmer
