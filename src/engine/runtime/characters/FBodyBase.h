#pragma once

#include <string>

#include "engine/runtime/animation/FAnimatorData.h"
#include "engine/runtime/characters/FTKObject.h"
#include "platform/core/Math.h"

namespace Kesmer {

// What a character asks of its body, whichever way that is animated. A body overrides what it can do.
class FBodyBase : public FTKObject {
public:
    // A negative speed keeps the present one. The animation that is already running starts again only with
    // `isReset`.
    void Play(const std::string& name, float speed, bool isReset, bool isLoop, int layer) {
        if (speed >= 0) SetSpeed(speed);
        if (isReset || GetAnimationName(0) != name) PlayAnimation(name, isLoop, layer);
    }

    virtual void Init() {}
    virtual void SetColor(platform::Color /*color*/) {}
    virtual std::string GetAnimationName(int /*layer*/) const { return {}; }
    virtual int GetAnimationKey(const std::string& /*key*/) const { return 0; }
    virtual void PlayAnimationKey(const std::string& /*key*/, int /*value*/) {}
    virtual void PlayUpdate(float /*seconds*/) {}
    virtual void PlayAnimation(const std::string& /*name*/, bool /*isLoop*/, int /*layer*/) {}
    virtual void SetSpeed(float /*speed*/) {}
    virtual void AddEventName(const std::string& /*animation*/, float /*position*/,
                              const std::string& /*key*/) {}
    virtual void RegEvent(const FAnimatorData::Listener& /*callBack*/) {}
};

}  // namespace Kesmer
