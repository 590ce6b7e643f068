/*
 * Finds a sound's length as it is constructed, by opening the bytes as a file in memory, which
 * also rejects data that is not Ogg Vorbis.
 */
#include "platform/audio/AudioClip.h"

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <utility>

#include <vorbis/vorbisfile.h>

namespace platform {

namespace {

float LengthOf(std::string& encoded) {
    constexpr int kWholeFile = -1;
    const auto close = [](std::FILE* file) { std::fclose(file); };
    // Closes the file on the throwing path too. OV_CALLBACKS_NOCLOSE leaves that to this pointer,
    // since otherwise the file would be closed twice.
    const std::unique_ptr<std::FILE, decltype(close)> file(fmemopen(encoded.data(), encoded.size(), "rb"),
                                                           close);
    OggVorbis_File vorbis;
    if (!file || ov_open_callbacks(file.get(), &vorbis, nullptr, 0, OV_CALLBACKS_NOCLOSE) != 0) {
        throw std::runtime_error("not an Ogg Vorbis sound");
    }
    const double length = ov_time_total(&vorbis, kWholeFile);
    ov_clear(&vorbis);
    return static_cast<float>(length);
}

}  // namespace

// The length is read from m_encoded, which must therefore stay declared before m_length.
AudioClip::AudioClip(std::string encoded) : m_encoded(std::move(encoded)), m_length(LengthOf(m_encoded)) {}

}  // namespace platform
