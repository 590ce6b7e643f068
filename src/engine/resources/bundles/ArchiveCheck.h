#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/storage/ZipArchive.h"

namespace Kesmer {

struct HostSetup;

// How much an archive of a package may unpack to, by the sizes that its directory states. Those are what it
// is held to as it unpacks (see `ZipArchive::Stream`), so a directory that lies gains nothing.
struct UnpackBounds {
    // A first megabyte that any archive may have, whatever its size, so that small ones are not refused.
    static constexpr std::uint64_t kSmallArchiveAllowance = 1 << 20;

    std::uint64_t MostBytes = 0;
    // Times the archive's own size, beyond the allowance.
    std::uint64_t MostRatio = 0;
    // On the disk it is unpacked to, less what is kept free there.
    std::uint64_t FreeBytes = 0;

    static UnpackBounds For(const HostSetup& setup, const std::string& folder);
};

// The entries of the archive that are files. Throws `std::runtime_error`, naming the archive as `name`, for
// an entry that would leave the folder and for sizes beyond a bound, so that nothing of it is unpacked.
std::vector<platform::ZipArchive::Entry> CheckArchive(const platform::ZipArchive& archive,
                                                      std::uint64_t archiveSize, const UnpackBounds& bounds,
                                                      const std::string& name);

}  // namespace Kesmer
