/*
 * Starts music and sounds through coroutines that load a clip, give it a source on a new child
 * object, apply the stored mute setting and play it. Music has a single slot that is emptied
 * before a new track loads, while sounds collect in a list that the update loop clears as they
 * end. Setting changes arrive as events and reach sources that are already loaded.
 */
#include "FrameWork/Runtime/Audio.h"

#include <algorithm>
#include <utility>

#include "FrameWork/Runtime/Event/EventManger.h"
#include "FrameWork/Runtime/Resource/ResLoader.h"
#include "Scripts/Data/Data.h"
#include "platform/audio/AudioSource.h"

namespace Brunnel::Manager {

using namespace platform;
using Game::Data;
using Game::SettingChangeEvent;

void Audio::PlayMusic(std::string path, float volume) {
    StopMusic();
    StartRoutine(LoadMusic(std::move(path), volume));
}

void Audio::StopMusic() {
    if (music) music->Object().Destroy();
    music = nullptr;
}

void Audio::PlaySound(std::string path) {
    StartRoutine(LoadSound(std::move(path)));
}

// Only stops playback; `OnUpdate` later finds the source silent, destroys its object and drops it
// from the list.
void Audio::StopSound(std::string_view path) {
    for (const Ref<AudioSource>& sound : sounds) {
        if (sound->Clip() && path.find(sound->Clip()->Name()) != std::string_view::npos) sound->Stop();
    }
}

void Audio::SetMusicMuted(bool isMuted) {
    if (music) music->SetMute(isMuted);
}

void Audio::SetSoundMuted(bool isMuted) {
    for (const Ref<AudioSource>& sound : sounds) sound->SetMute(isMuted);
}

void Audio::OnSettingChange(SettingChangeEvent evt) {
    if (evt.SettingOption == SettingChangeEvent::kSound) SetSoundMuted(evt.IsMute);
    if (evt.SettingOption == SettingChangeEvent::kMusic) SetMusicMuted(evt.IsMute);
}

void Audio::OnWake() {
    Game::EventManger::Instance().Register<SettingChangeEvent>({this, &Audio::OnSettingChange});
}

// Removes at most one ended sound per call, so three that end together take three updates to
// clear.
void Audio::OnUpdate() {
    const auto ended = std::ranges::find_if(sounds, [](const auto& sound) { return !sound->IsPlaying(); });
    if (ended == sounds.end()) return;
    (*ended)->Object().Destroy();
    sounds.erase(ended);
}

Routine Audio::LoadMusic(std::string path, float volume) {
    music = co_await LoadSource(std::move(path));
    music->SetLoop(true);
    music->SetMute(Data::BMusicMute());
    music->SetVolume(volume);
    music->Play();
}

Routine Audio::LoadSound(std::string path) {
    const Ref<AudioSource> sound = co_await LoadSource(std::move(path));
    sound->SetMute(Data::BSoundMute());
    sound->Play();
    // Listed only after `Play`, because `OnUpdate` destroys any listed source that is not playing.
    sounds.push_back(sound);
}

Task<Ref<AudioSource>> Audio::LoadSource(std::string path) {
    // The child object is created after this wait, so the scene holds nothing for a clip still
    // loading.
    const std::shared_ptr<AudioClip> clip = co_await Game::ResLoader::Load<AudioClip>(path);
    const Ref<AudioSource> source = SceneObject::Create(path, Object())->AddComponent<AudioSource>();
    source->SetClip(clip);
    co_return source;
}

}  // namespace Brunnel::Manager
