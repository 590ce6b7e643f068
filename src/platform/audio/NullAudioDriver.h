#pragma once

#include <memory>

#include "platform/audio/AudioDriver.h"

namespace platform {

// Plays in silence: each sound lasts as long on the frame clock as it would have been heard.
class NullAudioDriver : public AudioDriver {
public:
    std::unique_ptr<Voice> Play(const std::shared_ptr<AudioClip>& clip, const Playback& playback) override;
};

}  // namespace platform
