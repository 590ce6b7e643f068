/*
 * Decides from an archive's directory alone whether it may be unpacked. `UnpackBounds::For` turns
 * the host's settings and the free disk space into bounds, and `CheckArchive` adds up the stated
 * sizes and holds the sum against them. The arithmetic saturates, so that huge numbers cannot wrap
 * round to small ones.
 */
#include "engine/resources/bundles/ArchiveCheck.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/runtime/core/HostSetup.h"
#include "platform/storage/Files.h"

namespace Kesmer {

using namespace platform;

namespace {

std::uint64_t NotBelowZero(std::int64_t value) {
    // A plain cast would turn -1 into the largest 64-bit number, and so a negative setting into no
    // bound at all.
    return static_cast<std::uint64_t>(std::max<std::int64_t>(value, 0));
}

// Saturates rather than wraps.
std::uint64_t Plus(std::uint64_t a, std::uint64_t b) {
    return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max()
                                                             : a + b;
}

std::uint64_t Times(std::uint64_t a, std::uint64_t b) {
    // Compares by division, as the product itself could already have wrapped; a zero `b` must not
    // reach the division.
    return b != 0 && a > std::numeric_limits<std::uint64_t>::max() / b
               ? std::numeric_limits<std::uint64_t>::max()
               : a * b;
}

}  // namespace

UnpackBounds UnpackBounds::For(const HostSetup& setup, const std::string& folder) {
    const std::uint64_t available = std::filesystem::space(folder).available;
    const std::uint64_t kept = NotBelowZero(setup.KeptFreeBytes);
    // If less is available than is to be kept, the difference would wrap, so it becomes 0.
    return {.MostBytes = NotBelowZero(setup.MostUnpackedBytes),
            .MostRatio = NotBelowZero(setup.MostUnpackedRatio),
            .FreeBytes = available > kept ? available - kept : 0};
}

std::vector<ZipArchive::Entry> CheckArchive(const ZipArchive& archive, std::uint64_t archiveSize,
                                            const UnpackBounds& bounds, const std::string& name) {
    std::vector<ZipArchive::Entry> files;
    std::uint64_t total = 0;
    for (ZipArchive::Entry& entry : archive.Entries()) {
        if (!StaysInsideFolder(entry.Name))
            throw std::runtime_error(name + ":压缩包内的文件名不合法:" + entry.Name);
        // Folder entries count here too, though they are not returned. The size is read before the
        // entry is moved from.
        total = Plus(total, entry.StatedSize);
        if (!entry.Name.ends_with('/')) files.push_back(std::move(entry));
    }
    // An archive of 1000 bytes with a ratio of 100 may unpack to 100000 + 1048576 = 1148576 bytes.
    const std::uint64_t byRatio =
        Plus(Times(archiveSize, bounds.MostRatio), UnpackBounds::kSmallArchiveAllowance);
    const struct {
        std::uint64_t Bound;
        const char* What;
    } bounded[] = {
        {bounds.MostBytes, "上限"},
        {byRatio, "压缩包大小的倍数上限"},
        {bounds.FreeBytes, "磁盘剩余空间"},
    };
    for (const auto& [bound, what] : bounded) {
        // A total equal to a bound passes. The first bound exceeded is the one named.
        if (total > bound)
            throw std::runtime_error(fmt::format("{}:解压后有{}字节,超过{}{}字节", name, total, what, bound));
    }
    return files;
}

}  // namespace Kesmer
