/*
 * Plays a real clip in stepped time and checks when the source stops, where its position stands
 * and what keeps it silent. The fixture gives the source its clip, and each test sets position,
 * loop or activity around Play. The last test feeds the loader broken sound files.
 */
#include <gmock/gmock.h>

#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/scene/resources/Resources.h"
#include "support/RuntimeTest.h"

namespace platform {
namespace {

class SilentPlayback : public support::RuntimeTest {
protected:
    SilentPlayback() { source->SetClip(Resources::Require<AudioClip>("Sound/Success")); }

    Ref<AudioSource> source = SceneObject::Create("Source")->AddComponent<AudioSource>();
};

TEST_F(SilentPlayback, ASoundLastsTheRestOfItsClipWhateverTheTimeScale) {
    // Neither stopped game time nor muting may hold up the sound: with one second left it still
    // plays after 0.9 s and has ended after 1.1 s.
    Time::SetScale(0);
    source->SetMute(true);
    source->SetPosition(source->Clip()->Length() - 1);
    source->Play();
    StepSeconds(0.9);
    EXPECT_TRUE(source->IsPlaying());
    StepSeconds(0.2);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    // After a natural end, Play begins again from the start.
    EXPECT_EQ(source->Position(), 0);
}

TEST_F(SilentPlayback, LoopingCanBeSwitchedWhilePlaying) {
    const float length = source->Clip()->Length();
    source->Play();
    source->SetPosition(1);
    source->SetLoop(true);
    StepSeconds(2 * length);
    // Two whole laps lead back to 1; the tolerance allows for whole frames.
    EXPECT_NEAR(source->Position(), 1, 0.05);

    source->SetLoop(false);
    // From position 1 there is length - 1 left to play, so this goes 0.1 s past the end.
    StepSeconds(length - 0.9);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SilentPlayback, NothingPlaysWhileDisabledOrWithoutAClip) {
    source->Play();
    source->Object().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    // Play on an inactive object has no effect.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());

    source->Object().SetActive(true);
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SilentPlayback, AFileThatIsNoSoundIsNamed) {
    WriteResource("Empty.ogg", "");
    // The first hundred bytes of a real sound: a file that begins properly but breaks off.
    WriteResource("Cut.ogg", source->Clip()->Encoded().substr(0, 100));
    for (const char* name : {"Empty", "Cut"}) {
        EXPECT_THAT([&] { Resources::Load<AudioClip>(name); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(name)));
    }
}

}  // namespace
}  // namespace platform
