#pragma once

#include <memory>
#include <string>

#include "engine/runtime/objects/UnitObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Delegate.h"

namespace Kesmer {

// A reusable sound player. It plays one clip, and gives itself back to the sound pool of `ZefraManager`,
// which knows it by the name of its object, when its time is up.
class FCMusciObject : public UnitObject {
public:
    static void Describe(platform::TypeBuilder<FCMusciObject>& type);

    // The factor by which the volume of the next sounds is multiplied.
    float GetCurValue() const { return mCurValue; }
    void SetCurValue(float v) { mCurValue = v; }

    // Plays from `starttimeDp` for `timeDp` seconds. With 0 that is the rest of the clip, or for a loop,
    // until it is stopped.
    void PlaySound(const std::string& name, const std::shared_ptr<platform::AudioClip>& ac, float timeDp,
                   float value, float starttimeDp, bool isLoop);
    void StopSound();

    void Clear() override;

    platform::Ref<platform::AudioSource> nAudioSource;
    // Called once, when the sound is cleared.
    platform::Delegate<FCMusciObject&> nCallBack;

protected:
    void OnDisable() override { m_countdown.Stop(); }

private:
    platform::Routine StopAfter(float seconds);

    float mCurValue = 1;
    platform::RoutineHandle m_countdown;
};

}  // namespace Kesmer
