#include "platform/audio/AudioClip.h"

#include <stdexcept>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace platform {

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
    constexpr int kWholeFile = -1;
    OggVorbis_File vorbis;
    if (ov_fopen(file.c_str(), &vorbis) != 0) throw std::runtime_error("not an Ogg Vorbis sound");
    const double length = ov_time_total(&vorbis, kWholeFile);
    ov_clear(&vorbis);
    return std::make_shared<AudioClip>(file, static_cast<float>(length));
}

}  // namespace platform
