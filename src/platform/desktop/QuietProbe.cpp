/*
 * Points the process's standard error at an anonymous file in memory, then restores it and logs at
 * most the first 4096 bytes.
 */
#include "platform/desktop/QuietProbe.h"

#include <array>
#include <cstddef>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/core/text/Ascii.h"

namespace platform {

namespace {

constexpr std::size_t kMostBytesKept = 4096;

}  // namespace

QuietProbe::QuietProbe()
    : m_errorOutput(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)),
      m_held(m_errorOutput < 0 ? -1 : ::memfd_create("probe", MFD_CLOEXEC)) {
    ::dup2(m_held, STDERR_FILENO);
}

QuietProbe::~QuietProbe() {
    std::array<char, kMostBytesKept> text{};
    // Reads from offset 0, wherever the writes left the position; a negative descriptor gives -1,
    // so nothing is logged.
    const ssize_t length = ::pread(m_held, text.data(), text.size(), 0);
    ::dup2(m_errorOutput, STDERR_FILENO);
    ::close(m_errorOutput);
    ::close(m_held);
    if (length > 0) Log::Info(Trim({text.data(), static_cast<std::size_t>(length)}));
}

}  // namespace platform
