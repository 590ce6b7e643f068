#include "platform/storage/Files.h"

#include <algorithm>
#include <system_error>

#include <fcntl.h>

#include "platform/storage/FileDescriptor.h"

namespace platform {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::string bytes;
    FileDescriptor(file, O_RDONLY).Stream([&](std::string_view block) { bytes += block; });
    return bytes;
}

void ReplaceFile(const fs::path& file, std::string_view contents) {
    const fs::path draft = fs::path(file) += ".new";
    // Whatever lies under the draft's name is left over or planted, and a link there would have the
    // contents written wherever it points and then be renamed over the file. So it goes, and the draft is
    // made anew, never through a link.
    std::error_code gone;
    fs::remove(draft, gone);
    FileDescriptor output(draft, O_WRONLY | O_CREAT | O_EXCL);
    try {
        output.Write(contents);
        output.Sync();
        fs::rename(draft, file);
    } catch (const std::system_error&) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
    // The rename itself survives a power cut only once the folder is flushed.
    FileDescriptor(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

bool StaysInsideFolder(std::string_view relativePath) {
    std::string name(relativePath);
    std::ranges::replace(name, '\\', '/');
    const fs::path path = fs::path(name).lexically_normal();
    return name.find('\0') == std::string::npos && path.is_relative() &&
           (path.empty() || *path.begin() != "..");
}

}  // namespace platform
