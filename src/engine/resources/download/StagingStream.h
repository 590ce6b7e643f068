#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/FileDescriptor.h"

namespace Kesmer {

// Where a body collects until it is whole: a file beside its target, or memory. What the file system refuses
// is thrown as `std::system_error`.
class StagingStream {
public:
    // In memory.
    StagingStream() = default;
    // With `resumes`, what an earlier download left in the file is kept, except for its last bytes.
    StagingStream(std::string path, bool resumes);

    // Empty in memory.
    const std::string& Path() const { return m_path; }
    // How much of the resource, from its start, need not be fetched again.
    std::int64_t Position() const { return m_position; }

    // Drops everything from `position` on, and goes on writing there.
    void TruncateAt(std::int64_t position);
    void Write(std::string_view bytes);

    // These end the stream's use. The file replaces the target in one step.
    void MoveTo(const std::string& target);
    std::string TakeBytes() { return std::move(m_bytes); }
    void Discard();

private:
    std::string m_path;
    std::optional<platform::FileDescriptor> m_file;
    std::string m_bytes;
    std::int64_t m_position = 0;
};

}  // namespace Kesmer
