#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// All the bytes of the file. Throws std::system_error, naming it.
std::string ReadFile(const std::filesystem::path& file);

// Gives the file new contents so that a crash or a full disk leaves either the old ones or the new, never a
// mixture: the bytes are written beside it, flushed to the disk and renamed over it. The folder must exist.
// Throws std::system_error, naming the file.
void ReplaceFile(const std::filesystem::path& file, std::string_view contents);

// For names that come from outside: whether this one, put behind a folder, names that folder or something
// in it. A backslash counts as a slash.
bool StaysInsideFolder(std::string_view relativePath);

}  // namespace platform
