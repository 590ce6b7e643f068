#pragma once

#include <filesystem>
#include <string>

namespace platform {

// The MD5 digest of the file as 32 lower-case hexadecimal digits. The file is read in blocks, so its size
// does not matter. Throws std::runtime_error when it cannot be read.
std::string Md5OfFile(const std::filesystem::path& file);

}  // namespace platform
