#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <unistd.h>

#include "QuietRuntime.h"
#include "engine/resources/bundles/ArchiveCheck.h"
#include "platform/core/ScopeExit.h"
#include "platform/storage/Files.h"
#include "platform/storage/ZipArchive.h"

// Any bytes are either an archive whose files fit the bounds and each read back within its stated size, or a
// `std::runtime_error`. libzip reads from a file, so the input is written to one first.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Kesmer;
    static const QuietRuntime runtime;
    static const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                              ("fuzz_archive_directory-" + std::to_string(getpid()) + ".zip");
    platform::ReplaceFile(file, {reinterpret_cast<const char*>(data), size});
    const platform::ScopeExit leaveNothing([] { std::filesystem::remove(file); });

    const UnpackBounds bounds{.MostBytes = 4 << 20, .MostRatio = 100, .FreeBytes = 4 << 20};
    try {
        const platform::ZipArchive archive(file);
        for (const platform::ZipArchive::Entry& entry : CheckArchive(archive, size, bounds, "archive")) {
            std::uint64_t read = 0;
            archive.Stream(entry.Name, [&](std::string_view block) { read += block.size(); });
            if (read > entry.StatedSize) __builtin_trap();
        }
    } catch (const std::runtime_error&) {
        return 0;
    }
    return 0;
}
