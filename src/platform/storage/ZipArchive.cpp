/*
 * Reads a zip file through libzip, listing its directory or unpacking one entry at a time in
 * blocks. Read collects what Stream delivers, and EntryNames takes its names from Entries.
 * Failures end in Fail, which puts the path of the archive before the reason.
 */
#include "platform/storage/ZipArchive.h"

#include <array>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <zip.h>

namespace platform {
namespace {

constexpr std::size_t kBlockSize = 32 * 1024;

std::string TextOfError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text belongs to the error object, so it is copied before zip_error_fini releases it.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

}  // namespace

ZipArchive::ZipArchive(std::filesystem::path file, const std::string& password)
    : m_file(std::move(file)), m_archive(nullptr, &zip_discard) {
    // A failed zip_open returns no archive that could be asked for its error, so the reason comes
    // back through this code.
    int error = 0;
    m_archive.reset(zip_open(m_file.c_str(), ZIP_RDONLY, &error));
    if (!m_archive) Fail(TextOfError(error));
    if (!password.empty()) zip_set_default_password(m_archive.get(), password.c_str());
}

std::vector<ZipArchive::Entry> ZipArchive::Entries() const {
    std::vector<Entry> entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(m_archive.get(), 0); ++i) {
        zip_stat_t stat;
        if (zip_stat_index(m_archive.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0) {
            Fail(zip_strerror(m_archive.get()));
        }
        // libzip marks in `valid` which fields it has filled in; the others must not be read.
        if ((stat.valid & ZIP_STAT_NAME) == 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
            Fail(fmt::format("entry {} has no name or size", i));
        }
        entries.push_back({stat.name, stat.size});
    }
    return entries;
}

std::vector<std::string> ZipArchive::EntryNames() const {
    std::vector<std::string> names;
    for (Entry& entry : Entries()) names.push_back(std::move(entry.Name));
    return names;
}

std::optional<std::string> ZipArchive::Read(const std::string& entry) const {
    // Only a name that is not found gives nothing. An entry that is there but cannot be unpacked
    // throws from Stream.
    if (zip_name_locate(m_archive.get(), entry.c_str(), 0) < 0) return std::nullopt;
    std::string bytes;
    Stream(entry, [&](std::string_view block) { bytes += block; });
    return bytes;
}

void ZipArchive::Stream(const std::string& entry, const std::function<void(std::string_view)>& take) const {
    zip_stat_t stat;
    if (zip_stat(m_archive.get(), entry.c_str(), 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
        Fail(entry + ": " + zip_strerror(m_archive.get()));
    }
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> input(
        zip_fopen(m_archive.get(), entry.c_str(), 0), &zip_fclose);
    if (!input) Fail(entry + ": " + zip_strerror(m_archive.get()));
    std::array<char, kBlockSize> block;
    std::uint64_t total = 0;
    while (const zip_int64_t count = zip_fread(input.get(), block.data(), block.size())) {
        if (count < 0) Fail(entry + ": " + zip_file_strerror(input.get()));
        total += static_cast<std::uint64_t>(count);
        // Checked before the block is handed over, so `take` never gets more than the stated size.
        // With 40000 bytes stated, a second full block brings the total to 65536 and throws, after
        // 32768 bytes were delivered.
        if (total > stat.size)
            Fail(fmt::format("{}: inflates past its stated size of {} bytes", entry, stat.size));
        take({block.data(), static_cast<std::size_t>(count)});
    }
}

void ZipArchive::Fail(std::string_view reason) const {
    throw std::runtime_error(fmt::format("cannot read {}: {}", m_file.string(), reason));
}

}  // namespace platform
