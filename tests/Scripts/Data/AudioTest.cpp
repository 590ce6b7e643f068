/*
 * Plays music and sounds through the one Audio instance and reads the result back from the audio
 * sources below its object. Mute settings go in through Data, and the sources show whether Audio
 * followed them; the scene is stepped where a source has to be cleared away first.
 */
#include <gmock/gmock.h>

#include "FrameWork/Runtime/Audio.h"
#include "Scripts/Data/Data.h"
#include "platform/audio/AudioSource.h"
#include "support/RuntimeTest.h"

namespace Game {
namespace {

using testing::ElementsAre;

class GameAudio : public support::RuntimeTest {
protected:
    // The path of each source, with a "-" before a muted one.
    std::vector<std::string> Sources() const {
        std::vector<std::string> sources;
        for (const auto& source : m_audio.Object().GetComponentsInChildren<platform::AudioSource>()) {
            sources.push_back((source->Mute() ? "-" : "") + source->Object().Name());
        }
        return sources;
    }

    Audio& m_audio = *Audio::Instance();
};

TEST_F(GameAudio, EachSettingMutesItsOwnSourcesNowAndLater) {
    m_audio.PlayMusic("Sound/Main", 1);
    m_audio.PlaySound("Sound/Reward");
    // The shake setting is switched on between the sounds to show that it mutes no source.
    Data::SetBShake(true);
    Data::SetBSoundMute(true);
    m_audio.PlaySound("Sound/Success");
    EXPECT_THAT(Sources(), ElementsAre("Sound/Main", "-Sound/Reward", "-Sound/Success"));

    Data::SetBSoundMute(false);
    Data::SetBMusicMute(true);
    EXPECT_THAT(Sources(), ElementsAre("-Sound/Main", "Sound/Reward", "Sound/Success"));

    m_audio.PlayMusic("Sound/Game", 1);
    Step();
    EXPECT_THAT(Sources(), ElementsAre("Sound/Reward", "Sound/Success", "-Sound/Game"));
}

TEST_F(GameAudio, EndedSoundsAreClearedOneAFrame) {
    for (const char* path : {"Sound/None", "Sound/Reward", "Sound/Success"}) m_audio.PlaySound(path);
    m_audio.StopSound("Sound/Reward.ogg");
    // A stopped sound keeps its source until its turn comes: Sound/Reward is still there after one
    // step and gone after two more.
    Step();
    EXPECT_THAT(Sources(), ElementsAre("Sound/Reward", "Sound/Success"));
    Step(2);
    EXPECT_THAT(Sources(), ElementsAre("Sound/Success"));
    StepSeconds(10);
    EXPECT_THAT(Sources(), ElementsAre());
}

}  // namespace
}  // namespace Game
