#include "platform/audio/NullAudioDriver.h"

#include <limits>

#include "platform/core/Time.h"

namespace platform {

namespace {

class SilentVoice : public Voice {
public:
    explicit SilentVoice(double seconds) : m_end(Time::Real() + seconds) {}

    bool IsPlaying() const override { return Time::Real() < m_end; }
    void SetVolume(float) override {}

private:
    double m_end;
};

}  // namespace

std::unique_ptr<AudioDriver> AudioDriver::MakeDefault() {
    return std::make_unique<NullAudioDriver>();
}

std::unique_ptr<Voice> NullAudioDriver::Play(const std::shared_ptr<AudioClip>& clip,
                                             const Playback& playback) {
    return std::make_unique<SilentVoice>(playback.Loop ? std::numeric_limits<double>::infinity()
                                                       : clip->Length() - playback.Start);
}

}  // namespace platform
