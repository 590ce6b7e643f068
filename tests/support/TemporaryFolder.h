#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace support {

// A new, empty folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Makes the folders on the way.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace support
