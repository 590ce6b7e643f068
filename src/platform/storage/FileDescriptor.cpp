/*
 * Wraps one descriptor from open to close, and reports failures through Fail as exceptions with
 * the errno value and the path. Reads and writes share the kernel's file offset, so each goes on
 * where the last one stopped.
 */
#include "platform/storage/FileDescriptor.h"

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace {
// Counts only when the flags create a file, and the umask still narrows it: 0666 under a umask of
// 022 gives 0644.
constexpr mode_t kNewFileMode = 0666;
constexpr std::size_t kReadBlock = 16 * 1024;
}  // namespace

FileDescriptor::FileDescriptor(std::filesystem::path file, int flags)
    : m_file(std::move(file)), m_descriptor(::open(m_file.c_str(), flags | O_CLOEXEC, kNewFileMode)) {
    if (m_descriptor < 0) Fail("open");
}

FileDescriptor::~FileDescriptor() {
    ::close(m_descriptor);
}

void FileDescriptor::Stream(const std::function<void(std::string_view)>& take) {
    std::array<char, kReadBlock> block;
    // Zero means the end of the file. An interrupted read gives -1 with EINTR and is simply tried
    // again.
    while (const ssize_t count = ::read(m_descriptor, block.data(), block.size())) {
        if (count > 0) {
            take({block.data(), static_cast<std::size_t>(count)});
        } else if (errno != EINTR) {
            Fail("read");
        }
    }
}

void FileDescriptor::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(m_descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            // A write may take only part of the bytes: if 4096 of 10000 are taken, the other 5904
            // go round again.
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            Fail("write");
        }
    }
}

void FileDescriptor::TruncateAt(std::int64_t size) {
    // ftruncate leaves the offset alone, so without the seek a write from beyond the cut would
    // leave a gap of zeros.
    if (::ftruncate(m_descriptor, size) != 0 || ::lseek(m_descriptor, size, SEEK_SET) < 0) Fail("truncate");
}

void FileDescriptor::Sync() {
    // EINVAL comes from file systems that have nothing to flush.
    if (::fsync(m_descriptor) != 0 && errno != EINVAL) Fail("flush");
}

bool FileDescriptor::TryLock() {
    if (::flock(m_descriptor, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK) Fail("lock");
    return false;
}

void FileDescriptor::Fail(const char* action) const {
    // Read errno first, before the formatting below can change it.
    const std::error_code error(errno, std::generic_category());
    throw std::system_error(error, fmt::format("cannot {} {}", action, m_file.string()));
}

}  // namespace platform
