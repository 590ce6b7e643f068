#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/core/types/Asset.h"

namespace platform {

// A way out of a state, taken as soon as all that it asks for holds.
struct AnimatorTransition {
    static void Describe(TypeBuilder<AnimatorTransition>& type);

    std::string To;
    // When named, this integer parameter must equal `Equals`.
    std::string Parameter;
    int Equals = 0;
    // The clip must have played through once.
    bool AtEnd = false;
    // The length of the cross-fade.
    float Seconds = 0;
};

struct AnimatorState {
    static void Describe(TypeBuilder<AnimatorState>& type);

    std::string Name;
    // Without one the objects are at rest. A clip written in place takes the state's name.
    std::shared_ptr<AnimationClip> Clip;
    std::vector<AnimatorTransition> Transitions;
};

// The states that an animator can be in, shared by every animator that uses it. The first is where it starts.
class AnimatorController : public Asset {
public:
    static void Describe(TypeBuilder<AnimatorController>& type);

    std::vector<AnimatorState> States;

    std::optional<std::size_t> IndexOf(std::string_view stateName) const;
    // The clips of the states, in their order.
    std::vector<std::shared_ptr<AnimationClip>> Clips() const;

    // The controller whose states these are.
    virtual const AnimatorController& Original() const { return *this; }

    void OnLoaded() override;
};

}  // namespace platform
