#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace platform {

// An open file or folder, for what the standard streams cannot do: flushing to the disk and locking. Every
// failure throws std::system_error, naming the file.
class FileDescriptor {
public:
    // The flags are those of open(2).
    FileDescriptor(std::filesystem::path file, int flags);
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    // Hands over the rest of the file, block by block.
    void Stream(const std::function<void(std::string_view block)>& take);
    void Write(std::string_view bytes);
    // Cuts the file off at that size, and goes on writing there.
    void TruncateAt(std::int64_t size);
    void Sync();
    // False when somebody else holds the lock. It ends with this object, or with the process.
    bool TryLock();

private:
    [[noreturn]] void Fail(const char* action) const;

    std::filesystem::path m_file;
    int m_descriptor;
};

}  // namespace platform
