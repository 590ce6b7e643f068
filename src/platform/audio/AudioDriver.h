#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Provider.h"

namespace platform {

struct Playback {
    // Seconds into the clip, less than its length. A loop still goes back to the very beginning.
    float Start = 0;
    // From 0 to 1.
    float Volume = 1;
    bool Loop = false;
};

// One sounding of a clip. Destroying it stops the sound; it may outlive its driver.
class Voice {
public:
    virtual ~Voice() = default;

    virtual bool IsPlaying() const = 0;
    virtual void SetVolume(float volume) = 0;
};

// Where sound goes. Until another is installed, that is the `NullAudioDriver`.
class AudioDriver : public Provider<AudioDriver> {
public:
    static std::unique_ptr<AudioDriver> MakeDefault();

    virtual ~AudioDriver() = default;

    // Null when the clip cannot be played; the driver logs why.
    virtual std::unique_ptr<Voice> Play(const std::shared_ptr<AudioClip>& clip, const Playback& playback) = 0;
};

}  // namespace platform
