#pragma once

#include <memory>

#include "platform/audio/AudioDriver.h"

namespace platform {

// Plays through the sound device, with SDL_mixer. A clip is decoded when it is first played, and kept. The
// decoding, and the starting and halting of every sound, are done in order on a thread of the driver's own,
// so that no frame waits for them; a voice sounds once its clip is ready.
class MixerAudioDriver : public AudioDriver {
public:
    // Sends the runtime's sound to the device. Without one it warns, and the game plays on in silence.
    static void InstallIfAvailable();

    // Throws when there is no sound device.
    MixerAudioDriver();

    std::unique_ptr<Voice> Play(const std::shared_ptr<AudioClip>& clip, const Playback& playback) override;

private:
    struct Sounding;
    class Device;
    class Channel;

    // Shared with the voices, so that it closes after the last of them.
    std::shared_ptr<Device> m_device;
};

}  // namespace platform
