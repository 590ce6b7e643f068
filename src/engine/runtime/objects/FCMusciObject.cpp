/*
 * Plays one clip on an audio source and, if a duration is known, runs a countdown that ends in
 * StopSound.
 */
#include "engine/runtime/objects/FCMusciObject.h"

#include <utility>

#include "engine/runtime/core/ZefraManager.h"

namespace Kesmer {

using namespace platform;

void FCMusciObject::Describe(TypeBuilder<FCMusciObject>& type) {
    type.Field("nAudioSource", &FCMusciObject::nAudioSource);
}

void FCMusciObject::PlaySound(const std::string&, const std::shared_ptr<AudioClip>& ac, float timeDp,
                              float value, float starttimeDp, bool isLoop) {
    // A 10 second clip started at 4 gets 6 seconds. A loop or a missing clip stays at 0 and so
    // starts no countdown.
    if (timeDp == 0 && !isLoop && ac) timeDp = ac->Length() - starttimeDp;

    // Playing starts last, so that nothing is heard at the previous sound's volume.
    nAudioSource->SetClip(ac);
    nAudioSource->SetVolume(mCurValue * value);
    nAudioSource->SetPosition(starttimeDp);
    nAudioSource->SetLoop(isLoop);
    nAudioSource->Play();

    // A countdown left from the previous sound would otherwise cut this one short.
    m_countdown.Stop();
    if (timeDp > 0) m_countdown = StartRoutine(StopAfter(timeDp));
}

void FCMusciObject::StopSound() {
    ZefraManager::StopSound(*this);
}

void FCMusciObject::Clear() {
    // The callback is taken out before it runs, so one that it registers itself is kept.
    std::exchange(nCallBack, nullptr)(*this);
}

Routine FCMusciObject::StopAfter(float seconds) {
    co_await WaitSeconds(seconds);
    StopSound();
}

}  // namespace Kesmer
