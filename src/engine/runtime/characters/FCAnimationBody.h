#pragma once

#include <string>

#include "engine/runtime/characters/FBodyBase.h"
#include "platform/core/Delegate.h"

namespace Kesmer {

// The body as its character holds it: every call goes to the real body, which must be set.
class FCAnimationBody : public FTKObject {
public:
    // The kinds of real body. The library has only the mesh body.
    enum class FAnimationType { FAT_NONE, FAT_U2D, FAT_SPINE, FAT_3DMesh };

    static void Describe(platform::TypeBuilder<FCAnimationBody>& type) {
        type.Field("nRealBody", &FCAnimationBody::nRealBody);
    }

    void Init() { nRealBody->Init(); }
    void SetColor(platform::Color color) { nRealBody->SetColor(color); }
    std::string GetAnimationName() const { return nRealBody->GetAnimationName(0); }
    int GetAnimationKey(const std::string& key) const { return nRealBody->GetAnimationKey(key); }
    void PlayAnimationKey(const std::string& key, int value) { nRealBody->PlayAnimationKey(key, value); }
    void Play(const std::string& name, float speed, bool isReset, bool isLoop, int layer) {
        nRealBody->Play(name, speed, isReset, isLoop, layer);
    }
    void AddEventName(const std::string& animation, float position, const std::string& key) {
        nRealBody->AddEventName(animation, position, key);
    }
    void RegEvent(const FAnimatorData::Listener& callBack) { nRealBody->RegEvent(callBack); }
    void PlayUpdate(float seconds) { nRealBody->PlayUpdate(seconds); }

    platform::Ref<FBodyBase> nRealBody;
    // For the game's own bodies to call.
    platform::Delegate<FCAnimationBody&> nFinishEvent;
};

}  // namespace Kesmer
