/*
 * Collects a body in a file when it has a path and otherwise in a string, while m_position tracks
 * how far the content counts as received.
 */
#include "engine/resources/download/StagingStream.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include <fcntl.h>

namespace Kesmer {

namespace {
// The end of a file that was being written when the program died is not to be trusted.
constexpr std::int64_t kRefetchedBytes = 100;
}  // namespace

StagingStream::StagingStream(std::string path, bool resumes) : m_path(std::move(path)) {
    m_file.emplace(m_path, O_WRONLY | O_CREAT | (resumes ? 0 : O_TRUNC));
    const auto size = static_cast<std::int64_t>(std::filesystem::file_size(m_path));
    // A file of 1000 bytes resumes at 900, one of 60 at 0; the tail itself stays until TruncateAt.
    m_position = std::max<std::int64_t>(size - kRefetchedBytes, 0);
}

void StagingStream::TruncateAt(std::int64_t position) {
    if (m_file) {
        m_file->TruncateAt(position);
    } else {
        m_bytes.resize(static_cast<std::size_t>(position));
    }
    m_position = position;
}

void StagingStream::Write(std::string_view bytes) {
    if (m_file) {
        m_file->Write(bytes);
    } else {
        m_bytes += bytes;
    }
    m_position += std::ssize(bytes);
}

void StagingStream::MoveTo(const std::string& target) {
    // The bytes must reach the disk before the rename, or a crash could leave the target
    // incomplete.
    m_file->Sync();
    std::filesystem::rename(m_path, target);
}

void StagingStream::Discard() {
    std::error_code ignored;
    if (m_file) std::filesystem::remove(m_path, ignored);
}

}  // namespace Kesmer
