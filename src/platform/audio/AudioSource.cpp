/*
 * Plays a clip through the current driver and reckons its position from the real clock, as a Voice
 * does not report one. Every start goes through PlayFrom, which replaces the voice. While a sound
 * plays, m_beganAt determines the position; otherwise m_nextStart holds it.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Time.h"
#include "platform/core/types/TypeOf.h"
#include "platform/scene/Scene.h"

namespace platform {

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field("Clip", &AudioSource::m_clip)
        .Field("Loop", &AudioSource::m_loop)
        .Field("Mute", &AudioSource::m_mute)
        .Field("Volume", &AudioSource::m_volume);
}

void AudioSource::MoveAllToCurrentDriver() {
    for (const Ref<AudioSource>& source : Scene::FindAll<AudioSource>()) {
        if (source->IsPlaying()) source->PlayFrom(source->Position());
    }
}

void AudioSource::Play() {
    // The set position is used up here, so the next Play begins at 0.
    if (m_clip && IsRunning()) PlayFrom(std::exchange(m_nextStart, 0.0f));
}

void AudioSource::Stop() {
    m_voice.reset();
    m_nextStart = 0;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    Stop();
    m_clip = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    if (loop == m_loop) return;
    // Read before m_loop changes, because Position wraps or clamps according to it.
    const float position = Position();
    m_loop = loop;
    if (IsPlaying()) PlayFrom(position);
}

void AudioSource::SetMute(bool mute) {
    m_mute = mute;
    if (m_voice) m_voice->SetVolume(AudibleVolume());
}

void AudioSource::SetVolume(float volume) {
    m_volume = volume;
    if (m_voice) m_voice->SetVolume(AudibleVolume());
}

float AudioSource::Position() const {
    if (!IsPlaying()) return m_nextStart;
    const double played = Time::Real() - m_beganAt;
    const double length = m_clip->Length();
    // Seven seconds into a clip of 3, a loop is at 1 and a single play at 3.
    return static_cast<float>(m_loop ? std::fmod(played, length) : std::min(played, length));
}

void AudioSource::SetPosition(float seconds) {
    seconds = std::max(0.0f, seconds);
    if (IsPlaying()) {
        PlayFrom(seconds);
    } else {
        m_nextStart = seconds;
    }
}

void AudioSource::PlayFrom(float seconds) {
    m_voice.reset();
    const float length = m_clip->Length();
    if (m_loop && length > 0) seconds = std::fmod(seconds, length);
    // At or past the end nothing is started, and the source is left silent.
    if (seconds >= length) return;
    // Dated back by the offset: starting 2 seconds in at real time 50 gives 48.
    m_beganAt = Time::Real() - seconds;
    m_voice =
        AudioDriver::Current().Play(m_clip, {.Start = seconds, .Volume = AudibleVolume(), .Loop = m_loop});
}

float AudioSource::AudibleVolume() const {
    return m_mute ? 0 : std::clamp(m_volume, 0.0f, 1.0f);
}

}  // namespace platform
