#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace platform {

// A zip file open for reading, from any one thread. Every failure, a wrong password or checksum included,
// throws std::runtime_error, naming the file.
class ZipArchive {
public:
    explicit ZipArchive(std::filesystem::path file, const std::string& password = {});

    struct Entry {
        // As it is stored, which may be any text at all: see `StaysInsideFolder`. A folder ends in a slash.
        std::string Name;
        // What the directory says the entry unpacks to. Nothing checks it against the data until it is read.
        std::uint64_t StatedSize = 0;
    };

    // In their order in the directory.
    std::vector<Entry> Entries() const;
    std::vector<std::string> EntryNames() const;

    // Nothing when there is no such entry.
    std::optional<std::string> Read(const std::string& entry) const;
    // Hands the entry over block by block. The bytes are known to be right only once this has returned. An
    // entry that inflates past its stated size fails as soon as it does, so that a directory that lies cannot
    // make it fill a disk.
    void Stream(const std::string& entry, const std::function<void(std::string_view block)>& take) const;

private:
    [[noreturn]] void Fail(std::string_view reason) const;

    std::filesystem::path m_file;
    std::unique_ptr<zip, void (*)(zip*)> m_archive;
};

}  // namespace platform
