#pragma once

#include <string>

#include "engine/runtime/objects/UnitObject.h"
#include "platform/animation/AnimationClip.h"
#include "platform/core/Delegate.h"

namespace Kesmer {

// Sits beside an animator and passes on the text of each of its events that is addressed to `EVENTNAME`.
class FAniEvent : public UnitObject {
public:
    static constexpr const char* EVENTNAME = "_MyAnimatorEvent";

    platform::Delegate<const std::string&> CallEvent;

protected:
    void OnWake() override;

private:
    void _MyAnimatorEvent(const platform::AnimationEvent& event);
};

}  // namespace Kesmer
