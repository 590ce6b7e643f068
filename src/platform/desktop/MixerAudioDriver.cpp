#include "platform/desktop/MixerAudioDriver.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "platform/audio/Limiter.h"
#include "platform/core/Log.h"
#include "platform/desktop/QuietProbe.h"

namespace platform {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
// Mixed as floats, which may add up to more than full scale on their way to the limiter.
constexpr std::size_t kBytesPerFrame = kSpeakers * sizeof(float);
constexpr int kBufferFrames = 1024;
// Passing no changes as allowed makes SDL convert for the device, so the format above always holds.
constexpr int kAllowedChanges = 0;
constexpr int kForever = -1;

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

}  // namespace

class MixerAudioDriver::Device {
public:
    Device() {
        const QuietProbe probe;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
        if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kSpeakers, kBufferFrames, nullptr,
                                kAllowedChanges) != 0) {
            const std::string reason = Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            throw std::runtime_error(reason);
        }
        Mix_RegisterEffect(MIX_CHANNEL_POST, &Device::Limit, nullptr, &m_limiter);
    }

    ~Device() {
        Mix_UnregisterAllEffects(MIX_CHANNEL_POST);
        m_decoded.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // Empty for a clip that cannot be decoded, which is reported once.
    std::span<Uint8> Samples(const std::shared_ptr<AudioClip>& clip) {
        const auto [entry, isNew] = m_decoded.try_emplace(clip);
        Chunk& chunk = entry->second;
        if (isNew) {
            const std::string& bytes = clip->Encoded();
            chunk.reset(
                Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
            if (!chunk) Log::Error(fmt::format("Cannot play {}: {}", clip->Name(), Mix_GetError()));
        }
        return chunk ? std::span(chunk->abuf, chunk->alen) : std::span<Uint8>();
    }

    // A channel stays taken after its sound has ended, so that no voice ever controls another's.
    int TakeChannel() {
        const auto channel = static_cast<int>(std::ranges::find(m_taken, false) - m_taken.begin());
        if (channel == std::ssize(m_taken)) {
            m_taken.push_back(false);
            Mix_AllocateChannels(channel + 1);
        }
        m_taken[channel] = true;
        return channel;
    }

    void ReturnChannel(int channel) {
        Mix_HaltChannel(channel);
        m_taken[channel] = false;
    }

private:
    // Runs on the mixer's thread, the only one that touches the limiter.
    static void Limit(int /*channel*/, void* mix, int bytes, void* limiter) {
        static_cast<Limiter*>(limiter)->Process({static_cast<float*>(mix), bytes / sizeof(float)});
    }

    Limiter m_limiter{kSampleRate};
    std::map<std::shared_ptr<AudioClip>, Chunk> m_decoded;
    std::vector<bool> m_taken;
};

class MixerAudioDriver::Channel final : public Voice {
public:
    Channel(std::shared_ptr<Device> device, std::span<Uint8> samples, const Playback& playback)
        : m_device(std::move(device)), m_number(m_device->TakeChannel()) {
        const auto startFrame = static_cast<std::size_t>(playback.Start * kSampleRate);
        const std::size_t start = std::min(startFrame * kBytesPerFrame, samples.size());
        if (playback.Loop && start > 0) {
            // The mixer loops only whole chunks, so the skipped beginning is moved behind the end.
            m_rotated.assign(samples.begin(), samples.end());
            std::ranges::rotate(m_rotated, m_rotated.begin() + static_cast<std::ptrdiff_t>(start));
            samples = m_rotated;
        } else {
            samples = samples.subspan(start);
        }
        m_chunk.reset(Mix_QuickLoad_RAW(samples.data(), static_cast<Uint32>(samples.size())));
        SetVolume(playback.Volume);
        Mix_PlayChannel(m_number, m_chunk.get(), playback.Loop ? kForever : 0);
    }

    ~Channel() override { m_device->ReturnChannel(m_number); }

    bool IsPlaying() const override { return Mix_Playing(m_number) != 0; }
    void SetVolume(float volume) override {
        Mix_Volume(m_number, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    }

private:
    std::shared_ptr<Device> m_device;
    int m_number;
    std::vector<Uint8> m_rotated;
    Chunk m_chunk;
};

void MixerAudioDriver::InstallIfAvailable() {
    try {
        Install(std::make_unique<MixerAudioDriver>());
    } catch (const std::runtime_error& error) {
        Log::Warning(fmt::format("No sound device, so the game is silent: {}", error.what()));
    }
}

MixerAudioDriver::MixerAudioDriver() : m_device(std::make_shared<Device>()) {}

std::unique_ptr<Voice> MixerAudioDriver::Play(const std::shared_ptr<AudioClip>& clip,
                                              const Playback& playback) {
    const std::span<Uint8> samples = m_device->Samples(clip);
    if (samples.empty()) return nullptr;
    return std::make_unique<Channel>(m_device, samples, playback);
}

}  // namespace platform
