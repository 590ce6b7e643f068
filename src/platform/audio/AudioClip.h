#pragma once

#include <string>

#include "platform/core/types/Asset.h"

namespace platform {

// A sound, held as the bytes of its Ogg Vorbis file. Only a driver that really plays it decodes it.
class AudioClip : public Asset {
public:
    // Throws when the bytes are not Ogg Vorbis.
    explicit AudioClip(std::string encoded);

    const std::string& Encoded() const { return m_encoded; }
    // In seconds.
    float Length() const { return m_length; }

private:
    std::string m_encoded;
    float m_length;
};

}  // namespace platform
