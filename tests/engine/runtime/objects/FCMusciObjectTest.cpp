/*
 * Plays a clip through a reusable sound object and checks when it stops, how loud it is and how
 * often its end is reported. Time advances in simulated steps, so a stop is tested shortly before
 * and shortly after it is due. The last test leaves playback aside and works on the sounds known
 * to the manager.
 */
#include "engine/runtime/core/ZefraManager.h"
#include "engine/runtime/objects/FCMusciObject.h"
#include "platform/scene/resources/Resources.h"
#include "support/engine/EngineTest.h"

namespace Kesmer {
namespace {

using namespace platform;

class PooledSound : public support::EngineTest {
protected:
    PooledSound() {
        WriteResource("Speaker.object.json",
                      R"({"Components": {"AudioSource": {}, "FCMusciObject": {"nAudioSource": "."}}})");
        sound = ZefraManager::Create("Speaker")->GetComponent<FCMusciObject>();
    }

    // Can be called again on the same object, which is activated, added to the manager and given
    // its callback anew each time.
    void Play(float seconds, float start, bool isLoop) {
        sound->Object().SetActive(true);
        ZefraManager::AddSound(*sound);
        sound->nCallBack = [this](FCMusciObject&) { ++cleared; };
        sound->PlaySound("unused", clip, seconds, 0.8f, start, isLoop);
    }

    // Brackets the moment by 0.1 on each side: for 5 seconds the source still plays at 4.9 and has
    // stopped at 5.1, with exactly one more callback.
    void ExpectToStopAfter(double seconds) {
        const int before = cleared;
        StepSeconds(seconds - 0.1);
        EXPECT_TRUE(sound->nAudioSource->IsPlaying());
        EXPECT_EQ(cleared, before);
        StepSeconds(0.2);
        EXPECT_FALSE(sound->nAudioSource->IsPlaying());
        EXPECT_EQ(cleared, before + 1);
    }

    std::shared_ptr<AudioClip> clip = Resources::Require<AudioClip>("Sound/Success");
    Ref<FCMusciObject> sound;
    int cleared = 0;
};

TEST_F(PooledSound, PlaysTheRestOfTheClipAtItsFactorAndIsClearedOnce) {
    sound->SetCurValue(0.5f);
    Play(0, 1, false);
    // The 0.8 given to PlaySound times the factor of 0.5.
    EXPECT_FLOAT_EQ(sound->nAudioSource->Volume(), 0.4f);
    EXPECT_FLOAT_EQ(sound->nAudioSource->Position(), 1);
    // Starting at 1 leaves the clip's length less one second. The Clear that follows must not
    // report the end again.
    ExpectToStopAfter(clip->Length() - 1);
    sound->Clear();
    EXPECT_EQ(cleared, 1);
}

TEST_F(PooledSound, ALoopStopsOnlyWhenGivenALength) {
    Play(5, 0, true);
    ExpectToStopAfter(5);
    // A length of 0 sets no limit on a loop.
    Play(0, 0, true);
    StepSeconds(20);
    EXPECT_TRUE(sound->nAudioSource->IsPlaying());
}

TEST_F(PooledSound, AnEarlierSoundsLengthDoesNotCutTheNextShort) {
    Play(1, 0, true);
    // The limit of 1 second from the first sound must be dropped, or this one would end 3 seconds
    // early.
    Play(4, 0, true);
    ExpectToStopAfter(4);
}

TEST_F(PooledSound, SoundsAreStoppedByNameAllAtOnceOrByAnotherOfTheirName) {
    std::string stopped;
    const auto start = [&](const std::string& name, char mark) {
        const auto each = Spawn<FCMusciObject>(name);
        // The mark is captured by value, so each sound appends its own letter and the string shows
        // which were stopped, in order.
        each->nCallBack = [&stopped, mark](FCMusciObject&) { stopped += mark; };
        ZefraManager::AddSound(*each);
        return each;
    };
    const auto firstHit = start("hit", 'a');
    const auto song = start("song", 'b');
    start("hit", 'c');
    start("wind", 'd');
    ZefraManager::StopSound("other");
    ZefraManager::StopSound("hit");
    EXPECT_EQ(stopped, "ac");
    EXPECT_FALSE(firstHit->IsRunning());
    EXPECT_TRUE(song->IsRunning());
    // Takes the two that are left, in the order they were added.
    ZefraManager::StopSound("");
    EXPECT_EQ(stopped, "acbd");
}

}  // namespace
}  // namespace Kesmer
