#include "platform/desktop/MixerAudioDriver.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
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

// One sound, as its voice and the device's own thread, which starts and halts it, share it.
struct MixerAudioDriver::Sounding {
    int Number = 0;
    Playback Start;
    float Volume = 1;
    bool HasBegun = false;
    std::vector<Uint8> Rotated;
    Chunk Samples;
};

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
        m_worker = std::thread([this] { WorkUntilClosed(); });
    }

    ~Device() {
        {
            const std::scoped_lock lock(m_guard);
            m_isClosing = true;
        }
        m_work.notify_one();
        m_worker.join();
        Mix_UnregisterAllEffects(MIX_CHANNEL_POST);
        m_decoded.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    std::mutex& Guard() { return m_guard; }

    // False for a clip that has been found not to decode.
    bool MayPlay(const std::shared_ptr<AudioClip>& clip) {
        ReportFailures();
        const std::scoped_lock lock(m_guard);
        const auto decoded = m_decoded.find(clip);
        return decoded == m_decoded.end() || !decoded->second.IsDone || decoded->second.Samples;
    }

    // A clip is decoded the first time it is played, and kept. Decoding a piece of music takes a tenth of a
    // second, during which the mixer holds the device, so that whoever halts or starts a sound then waits
    // too. So the frame does not do either: the device's own thread decodes, and starts and halts every
    // sound, in the order asked.
    std::shared_ptr<Sounding> Begin(const std::shared_ptr<AudioClip>& clip, const Playback& playback) {
        const std::scoped_lock lock(m_guard);
        auto sounding = std::make_shared<Sounding>();
        sounding->Number = TakeChannel();
        sounding->Start = playback;
        sounding->Volume = playback.Volume;
        if (m_decoded.try_emplace(clip).second) m_queue.emplace_back([this, clip] { Decode(clip); });
        m_queue.emplace_back([this, clip, sounding] { Start(clip, *sounding); });
        m_work.notify_one();
        return sounding;
    }

    // The channel is given back once its sound has been halted.
    void End(std::shared_ptr<Sounding> sounding) {
        const std::scoped_lock lock(m_guard);
        m_queue.emplace_back([this, sounding = std::move(sounding)] {
            Mix_HaltChannel(sounding->Number);
            const std::scoped_lock lock(m_guard);
            m_taken[sounding->Number] = false;
        });
        m_work.notify_one();
    }

    // On the thread that plays, since the log is not shared with the device's thread. A clip is found not
    // to decode after the voice that first played it was made, so it is reported with the next.
    void ReportFailures() {
        const std::scoped_lock lock(m_guard);
        for (auto& [clip, decoded] : m_decoded) {
            if (decoded.Failure.empty() || decoded.IsReported) continue;
            Log::Error(fmt::format("Cannot play {}: {}", clip->Name(), decoded.Failure));
            decoded.IsReported = true;
        }
    }

private:
    struct Decoded {
        bool IsDone = false;
        Chunk Samples;
        std::string Failure;
        bool IsReported = false;
    };

    // A channel stays taken after its sound has ended, so that no voice ever controls another's. With the
    // lock held.
    int TakeChannel() {
        const auto channel = static_cast<int>(std::ranges::find(m_taken, false) - m_taken.begin());
        if (channel == std::ssize(m_taken)) {
            m_taken.push_back(false);
            m_queue.emplace_back([channel] { Mix_AllocateChannels(channel + 1); });
        }
        m_taken[channel] = true;
        return channel;
    }

    // On the device's thread, as all that follow.
    void WorkUntilClosed() {
        std::unique_lock lock(m_guard);
        while (true) {
            m_work.wait(lock, [this] { return m_isClosing || !m_queue.empty(); });
            if (m_queue.empty()) return;
            const std::function<void()> work = std::move(m_queue.front());
            m_queue.pop_front();
            lock.unlock();
            work();
            lock.lock();
        }
    }

    void Decode(const std::shared_ptr<AudioClip>& clip) {
        const std::string& bytes = clip->Encoded();
        Chunk chunk(
            Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
        const std::string failure = chunk ? "" : Mix_GetError();
        const std::scoped_lock lock(m_guard);
        Decoded& decoded = m_decoded.at(clip);
        decoded.Samples = std::move(chunk);
        decoded.Failure = failure;
        decoded.IsDone = true;
    }

    void Start(const std::shared_ptr<AudioClip>& clip, Sounding& sounding) {
        std::span<Uint8> samples;
        {
            // The frame may be adding clips to the map meanwhile; its entries stay where they are.
            const std::scoped_lock lock(m_guard);
            const Decoded& decoded = m_decoded.at(clip);
            if (!decoded.Samples) {
                sounding.HasBegun = true;
                return;
            }
            samples = std::span(decoded.Samples->abuf, decoded.Samples->alen);
        }
        const Playback& playback = sounding.Start;
        const auto startFrame = static_cast<std::size_t>(playback.Start * kSampleRate);
        const std::size_t start = std::min(startFrame * kBytesPerFrame, samples.size());
        std::vector<Uint8> rotated;
        if (playback.Loop && start > 0) {
            // The mixer loops only whole chunks, so the skipped beginning is moved behind the end.
            rotated.assign(samples.begin(), samples.end());
            std::ranges::rotate(rotated, rotated.begin() + static_cast<std::ptrdiff_t>(start));
            samples = rotated;
        } else {
            samples = samples.subspan(start);
        }
        // Begun and playing at once, for whoever asks.
        const std::scoped_lock lock(m_guard);
        sounding.Rotated = std::move(rotated);
        sounding.Samples.reset(Mix_QuickLoad_RAW(samples.data(), static_cast<Uint32>(samples.size())));
        SetVolume(sounding);
        Mix_PlayChannel(sounding.Number, sounding.Samples.get(), playback.Loop ? kForever : 0);
        sounding.HasBegun = true;
    }

public:
    // With the lock held.
    static void SetVolume(const Sounding& sounding) {
        Mix_Volume(sounding.Number, static_cast<int>(std::lround(sounding.Volume * MIX_MAX_VOLUME)));
    }

private:
    // Runs on the mixer's thread, the only one that touches the limiter.
    static void Limit(int /*channel*/, void* mix, int bytes, void* limiter) {
        static_cast<Limiter*>(limiter)->Process({static_cast<float*>(mix), bytes / sizeof(float)});
    }

    Limiter m_limiter{kSampleRate};
    // Guards all below, and what the soundings share.
    std::mutex m_guard;
    std::map<std::shared_ptr<AudioClip>, Decoded> m_decoded;
    std::deque<std::function<void()>> m_queue;
    std::condition_variable m_work;
    bool m_isClosing = false;
    std::vector<bool> m_taken;
    std::thread m_worker;
};

class MixerAudioDriver::Channel final : public Voice {
public:
    Channel(std::shared_ptr<Device> device, const std::shared_ptr<AudioClip>& clip, const Playback& playback)
        : m_device(std::move(device)), m_sounding(m_device->Begin(clip, playback)) {}

    ~Channel() override { m_device->End(std::move(m_sounding)); }

    // One that waits for its clip to be decoded counts as playing.
    bool IsPlaying() const override {
        const std::scoped_lock lock(m_device->Guard());
        return !m_sounding->HasBegun || (m_sounding->Samples && Mix_Playing(m_sounding->Number) != 0);
    }

    void SetVolume(float volume) override {
        const std::scoped_lock lock(m_device->Guard());
        m_sounding->Volume = volume;
        if (m_sounding->HasBegun) Device::SetVolume(*m_sounding);
    }

private:
    std::shared_ptr<Device> m_device;
    std::shared_ptr<Sounding> m_sounding;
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
    if (!m_device->MayPlay(clip)) return nullptr;
    return std::make_unique<Channel>(m_device, clip, playback);
}

}  // namespace platform
