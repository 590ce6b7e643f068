#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "FrameWork/Runtime/Event/Events.h"
#include "FrameWork/Runtime/SceneSingleton.h"

namespace platform {
class AudioSource;
}

namespace Brunnel::Manager {

// Plays the one piece of music and any number of one-shot sounds, muted as the player's settings say. Each
// plays from a child object named after its resource path; a path without a clip plays nothing.
class Audio : public Game::SceneSingleton<Audio> {
public:
    void PlayMusic(std::string path, float volume);
    void StopMusic();

    void PlaySound(std::string path);
    // Sounds can be named only by path: this form throws `std::logic_error`.
    template <class Other>
        requires(!std::convertible_to<Other, std::string>)
    [[noreturn]] void PlaySound(const Other&) {
        throw std::logic_error("Playing a sound from an object is not implemented");
    }
    // Stops the sounds whose clip's name occurs in `path`.
    void StopSound(std::string_view path);

    void SetMusicMuted(bool isMuted);
    void SetSoundMuted(bool isMuted);
    void OnSettingChange(Game::SettingChangeEvent evt);

private:
    void OnWake() override;
    void OnUpdate() override;

    platform::Routine LoadMusic(std::string path, float volume);
    platform::Routine LoadSound(std::string path);
    platform::Task<platform::Ref<platform::AudioSource>> LoadSource(std::string path);

    platform::Ref<platform::AudioSource> music;
    std::vector<platform::Ref<platform::AudioSource>> sounds;
};

}  // namespace Brunnel::Manager

namespace Game {
using Brunnel::Manager::Audio;
}
