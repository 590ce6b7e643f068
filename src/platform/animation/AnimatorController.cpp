/*
 * Describes an animator's states and transitions for loading, and checks after loading that every
 * transition leads somewhere. Animator finds a state by name through IndexOf and from then on
 * keeps its index.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace platform {

// With nothing but To set, there is nothing to wait for: the animator leaves at its next step,
// without a fade.
void AnimatorTransition::Describe(TypeBuilder<AnimatorTransition>& type) {
    type.Field("To", &AnimatorTransition::To)
        .Field("Parameter", &AnimatorTransition::Parameter)
        .Field("Equals", &AnimatorTransition::Equals)
        .Field("AtEnd", &AnimatorTransition::AtEnd)
        .Field("Seconds", &AnimatorTransition::Seconds);
}

void AnimatorState::Describe(TypeBuilder<AnimatorState>& type) {
    type.Field("Name", &AnimatorState::Name)
        .Field("Clip", &AnimatorState::Clip)
        .Field("Transitions", &AnimatorState::Transitions);
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
    type.Field("States", &AnimatorController::States);
}

// Where two states share a name, the first is found and the other cannot be reached by name.
std::optional<std::size_t> AnimatorController::IndexOf(std::string_view stateName) const {
    const auto state = std::ranges::find(States, stateName, &AnimatorState::Name);
    if (state == States.end()) return std::nullopt;
    return state - States.begin();
}

// States without a clip are skipped, so positions here need not match those in States. A clip used
// by two states appears twice.
std::vector<std::shared_ptr<AnimationClip>> AnimatorController::Clips() const {
    std::vector<std::shared_ptr<AnimationClip>> clips;
    for (const AnimatorState& state : States) {
        if (state.Clip) clips.push_back(state.Clip);
    }
    return clips;
}

void AnimatorController::OnLoaded() {
    for (const AnimatorState& state : States) {
        // A clip that already has a name keeps it, so one shared by several states is named after
        // the first.
        if (state.Clip && state.Clip->Name().empty()) state.Clip->SetName(state.Name);
        for (const AnimatorTransition& transition : state.Transitions) {
            // This tests whether an index was found, not its value, so state 0 is a valid target.
            if (IndexOf(transition.To)) continue;
            throw std::runtime_error(
                fmt::format("States: \"{}\" leads to \"{}\", which is no state", state.Name, transition.To));
        }
    }
}

}  // namespace platform
