#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDriver.h"
#include "platform/scene/Component.h"

namespace platform {

// Plays one clip at a time, at its own pace whatever the time scale; any number of sources sound together. It
// starts only when told to, and stops when it is disabled. Every setting also applies to a sound under way.
class AudioSource : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    // Lets every sound under way go on through the driver that has just been installed.
    static void MoveAllToCurrentDriver();

    // Starts again from the beginning, or from the position set since it last stopped. Does nothing without a
    // clip or while disabled.
    void Play();
    void Stop();
    // Also true while muted.
    bool IsPlaying() const { return m_voice && m_voice->IsPlaying(); }

    const std::shared_ptr<AudioClip>& Clip() const { return m_clip; }
    // Stops the clip before.
    void SetClip(std::shared_ptr<AudioClip> clip);

    bool Loop() const { return m_loop; }
    void SetLoop(bool loop);

    bool Mute() const { return m_mute; }
    void SetMute(bool mute);

    // From 0 to 1.
    float Volume() const { return m_volume; }
    void SetVolume(float volume);

    // Seconds into the clip.
    float Position() const;
    void SetPosition(float seconds);

protected:
    void OnDisable() override { Stop(); }

private:
    void PlayFrom(float seconds);
    float AudibleVolume() const;

    std::shared_ptr<AudioClip> m_clip;
    bool m_loop = false;
    bool m_mute = false;
    float m_volume = 1;

    std::unique_ptr<Voice> m_voice;
    float m_nextStart = 0;
    // The real time at which the sound under way was, or would have been, at its beginning.
    double m_beganAt = 0;
};

}  // namespace platform
