/*
 * Measures what reaches the sound device by tapping the mixer's post-mix hook and reading the
 * stream as interleaved floats. A test opens the driver on a chosen SDL audio back end, starts
 * audio sources, lets Recorder collect samples, and judges them by peak, loudness or a match with
 * a decoded file. Decoding goes through SDL_mixer too, which converts to the format of the opened
 * device, so Open comes before Decode. The hook runs on the audio thread, and a mutex guards the
 * samples it shares with the waiting test.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "platform/audio/AudioSource.h"
#include "platform/desktop/MixerAudioDriver.h"
#include "platform/scene/resources/Resources.h"
#include "support/RuntimeTest.h"

namespace platform {
namespace {

// Left and right in turn.
using Samples = std::vector<float>;
// Counts both channels, so a quarter of a second is 22050 samples. The figure holds as long as the
// mixer is opened in stereo at 44100 Hz.
constexpr std::size_t kSamplesPerSecond = 2 * 44100;

// Listens to what the mixer hands to the device.
class Recorder {
public:
    // Blocks until enough samples have come in. Hear appends whole buffers, so the result can be
    // longer than asked for; after a minute without enough, the expectation fails and what was
    // heard is still returned.
    static Samples Record(double seconds) {
        Recorder recorder;
        const auto wanted = static_cast<std::size_t>(seconds * kSamplesPerSecond);
        Mix_SetPostMix(&Recorder::Hear, &recorder);
        {
            std::unique_lock lock(recorder.m_mutex);
            EXPECT_TRUE(recorder.m_grown.wait_for(lock, std::chrono::minutes(1),
                                                  [&] { return recorder.m_heard.size() >= wanted; }));
        }
        // The lock is released by now: unhooking waits for a running callback, which could itself
        // be waiting for m_mutex. Once unhooked, nothing writes to the recorder any more, so it
        // can be read without the lock and go out of scope.
        Mix_SetPostMix(nullptr, nullptr);
        return recorder.m_heard;
    }

private:
    static void Hear(void* self, Uint8* stream, int bytes) {
        auto& recorder = *static_cast<Recorder*>(self);
        const auto* samples = reinterpret_cast<const float*>(stream);
        const std::lock_guard lock(recorder.m_mutex);
        recorder.m_heard.insert(recorder.m_heard.end(), samples, samples + bytes / sizeof(float));
        recorder.m_grown.notify_one();
    }

    std::mutex m_mutex;
    std::condition_variable m_grown;
    Samples m_heard;
};

Samples Decode(const std::filesystem::path& file) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) throw std::runtime_error(Mix_GetError());
    const auto* first = reinterpret_cast<const float*>(chunk->abuf);
    Samples samples(first, first + chunk->alen / sizeof(float));
    Mix_FreeChunk(chunk);
    return samples;
}

// The larger magnitude of the two extremes: samples from -0.8 to 0.3 give 0.8. The span must not
// be empty.
float Peak(std::span<const float> samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

// Of the loudest fifth of a second, in decibels below full scale.
double Loudness(const Samples& samples) {
    constexpr std::size_t kWindow = kSamplesPerSecond / 5;
    double energy = 0;
    double highest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Slides the window along by adding the newest square and taking away the one that drops
        // out. A clip shorter than the window is still divided by the full window and so reads
        // quieter.
        energy += samples[i] * samples[i] - (i >= kWindow ? samples[i - kWindow] * samples[i - kWindow] : 0);
        highest = std::max(highest, energy);
    }
    // A mean square of 0.01, as from a steady 0.1, gives -20; pure silence gives minus infinity.
    return 10 * std::log10(highest / kWindow);
}

class Mixer : public support::RuntimeTest {
protected:
    ~Mixer() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

    static void Open(const char* device = "dummy") {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, device, SDL_HINT_OVERRIDE);
        MixerAudioDriver::InstallIfAvailable();
    }

    static Ref<AudioSource> Source(const std::string& name, bool loop) {
        const Ref<AudioSource> source = SceneObject::Create(name)->AddComponent<AudioSource>();
        source->SetClip(Resources::Require<AudioClip>("Sound/" + name));
        source->SetLoop(loop);
        return source;
    }

    static std::filesystem::path SoundFolder() { return Runtime::ExecutableFolder() / "resources/Sound"; }
};

TEST_F(Mixer, ASoundBegunBeforeTheDeviceWasOpenGoesOnThroughIt) {
    Source("ClickTower", true)->Play();
    const auto stopped = Source("Success", false);
    Open();

    AudioSource::MoveAllToCurrentDriver();

    EXPECT_GT(Peak(Recorder::Record(0.25)), 0.1);
    EXPECT_FALSE(stopped->IsPlaying());
}

// Decoding a piece of music takes longer than a frame; the frame that starts it, and stops the music before
// it, must not wait for that, and the music is heard once it is ready.
TEST_F(Mixer, MusicPlayedForTheFirstTimeDoesNotHoldUpTheFrame) {
    Open();
    using Clock = std::chrono::steady_clock;
    const Clock::time_point decodeBegins = Clock::now();
    // Decoding the same file here gives a yardstick for this machine, so the limit below scales
    // with its speed.
    Decode(SoundFolder() / "Game.ogg");
    const Clock::duration decoding = Clock::now() - decodeBegins;
    const Ref<AudioSource> before = Source("ClickTower", true);
    before->Play();

    const Ref<AudioSource> music = Source("Game", true);
    const Clock::time_point playBegins = Clock::now();
    music->Play();
    before->Stop();
    EXPECT_LT(Clock::now() - playBegins, decoding / 4);
    EXPECT_TRUE(music->IsPlaying());
    float loudest = 0;
    for (int tries = 0; tries < 40 && loudest < 0.05; ++tries) loudest = Peak(Recorder::Record(0.25));
    EXPECT_GT(loudest, 0.05);
}

TEST_F(Mixer, ASourceIsHeardUnlessMutedOrGone) {
    Open();
    const auto source = Source("ClickTower", true);
    source->Play();
    const float peak = Peak(Recorder::Record(0.25));
    EXPECT_GT(peak, 0.1);

    source->SetMute(true);
    EXPECT_EQ(Peak(Recorder::Record(0.25)), 0);
    EXPECT_TRUE(source->IsPlaying());

    source->SetVolume(0.5f);
    source->SetMute(false);
    EXPECT_NEAR(Peak(Recorder::Record(0.25)), peak / 2, 1e-4);

    source->Object().Destroy();
    Step();
    EXPECT_EQ(Peak(Recorder::Record(0.05)), 0);
}

TEST_F(Mixer, ALoopStartedPartWayThroughRepeatsTheWholeClipWithoutAGap) {
    Open();
    const Samples clip = Decode(SoundFolder() / "ClickTower.ogg");
    // Two copies back to back, to be found as one unbroken run, which a gap or a loop back to 0.1
    // s would break. The cut first pass and two whole ones take less than three of the 4.1 clip
    // lengths recorded.
    Samples twice = clip;
    twice.insert(twice.end(), clip.begin(), clip.end());
    const auto source = Source("ClickTower", true);
    source->SetPosition(0.1f);
    source->Play();

    // The loop sounds once its clip has been decoded, which may take a while under the sanitizers.
    const Samples heard = Recorder::Record(4.1 * source->Clip()->Length());
    EXPECT_FALSE(std::ranges::search(heard, twice).empty());
}

TEST_F(Mixer, ManySoundAtOnceAndAFinishedSourceNeverStopsAnother) {
    Open();
    const auto finished = Source("Main", false);
    finished->SetPosition(finished->Clip()->Length() - 0.02f);
    finished->Play();
    Recorder::Record(0.1);
    EXPECT_FALSE(finished->IsPlaying());

    std::vector<Ref<AudioSource>> sources;
    // Far more than the eight channels SDL_mixer starts with, so one of these may be given the
    // channel that the finished source had. Stopping that source must leave them alone.
    for (int i = 0; i < 50; ++i) sources.emplace_back(Source("AttackTower", true))->Play();
    finished->Stop();
    for (const auto& source : sources) EXPECT_TRUE(source->IsPlaying());
}

TEST_F(Mixer, APileOfSoundsIsTurnedDownInsteadOfCutOff) {
    Open();
    for (int i = 0; i < 40; ++i) Source("ClickTower", true)->Play();
    const Samples heard = Recorder::Record(0.5);
    const float peak = Peak(heard);
    EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.9), testing::Le(1)));
    // Hard clipping would leave many samples flat at the top; here fewer than one in a hundred may
    // come within a thousandth of the peak.
    const auto atThePeak =
        std::ranges::count_if(heard, [&](float sample) { return std::abs(sample) > 0.999 * peak; });
    EXPECT_LT(atThePeak, std::ssize(heard) / 100);
}

TEST_F(Mixer, WithoutADeviceItWarnsOnceAndPlaysOnInSilence) {
    // The sound library has its own complaint to make about an unknown device.
    setenv("AUDIODEV", "no-such-device", 1);
    testing::internal::CaptureStderr();
    Open("alsa");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    unsetenv("AUDIODEV");
    EXPECT_THAT(TakeInfos(), testing::ElementsAre(testing::HasSubstr("no-such-device")));

    const auto source = Source("ClickTower", false);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // With no device to finish the clip, stepping through a second of frames has to end it.
    StepSeconds(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("No sound device")));
}

TEST_F(Mixer, ShippedSoundsAreLevelAndLeaveHeadroom) {
    Open();
    for (const auto& file : std::filesystem::directory_iterator(SoundFolder())) {
        const Samples samples = Decode(file);
        EXPECT_LT(Peak(samples), 0.5) << file;
        EXPECT_NEAR(Loudness(samples), -22.5, 4) << file;
    }
}

TEST_F(Mixer, ShippedMusicIsLongAndJoinsWithoutAClickOrAGap) {
    Open();
    for (const char* name : {"Main.ogg", "Game.ogg"}) {
        const Samples music = Decode(SoundFolder() / name);
        EXPECT_GE(music.size(), 30 * kSamplesPerSecond) << name;
        // Samples are interleaved, so the last two are the final left and right. A small step from
        // them to the first two keeps the loop point free of a click.
        EXPECT_LT(std::abs(music[0] - music[music.size() - 2]), 0.005) << name;
        EXPECT_LT(std::abs(music[1] - music.back()), 0.005) << name;
        // Sound in the last hundredth of a second, 882 samples, rules out a silent tail.
        EXPECT_GT(Peak(std::span(music).last(kSamplesPerSecond / 100)), 0.005) << name;
    }
}

}  // namespace
}  // namespace platform
