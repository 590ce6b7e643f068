#pragma once

#include <filesystem>
#include <memory>
#include <utility>

#include "platform/core/Asset.h"

namespace platform {

// A sound in an Ogg Vorbis file. Only a driver that really plays it decodes it.
class AudioClip : public Asset {
public:
    AudioClip(std::filesystem::path file, float length) : m_file(std::move(file)), m_length(length) {}

    // Throws when the file is not Ogg Vorbis.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);

    const std::filesystem::path& File() const { return m_file; }
    // In seconds.
    float Length() const { return m_length; }

private:
    std::filesystem::path m_file;
    float m_length;
};

}  // namespace platform
