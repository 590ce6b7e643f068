#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/Rig.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace platform {

struct AnimatorStateInfo {
    std::string Name;
    std::shared_ptr<AnimationClip> Clip;
    // How many times the clip has been played through; it keeps growing past 1.
    float NormalizedTime = 0;
};

// Plays the states of a controller on its object and that object's named children, in scaled time. Disabling
// it puts them back at rest, so a pooled object starts afresh. In a template:
//
//     "Animator": {"Controller": {"States": [
//         {"Name": "walk", "Clip": {"Loop": true, "Tracks": [
//             {"Target": "Leg", "Rotation": [[0, [30, 0, 0]], [0.2, [-30, 0, 0]], [0.4, [30, 0, 0]]]}]}}]}}
class Animator : public Component {
public:
    static void Describe(TypeBuilder<Animator>& type);

    // At zero or below it stands still.
    float Speed = 1;

    // Raised once the frame's pose is shown, so a handler may play another state.
    Event<const AnimationEvent&> EventReached;

    const std::shared_ptr<AnimatorController>& Controller() const { return m_controller; }
    // Playing goes on where it is if only clips were replaced; otherwise it starts in the first state.
    void SetController(std::shared_ptr<AnimatorController> controller);

    // Shows the state at once, that far through its clip. An unknown name is a warning and changes nothing.
    void Play(std::string_view stateName, float normalizedTime = 0);
    void CrossFade(std::string_view stateName, float seconds);

    // Zero until set.
    int GetInteger(std::string_view name) const;
    void SetInteger(const std::string& name, int value) { m_integers[name] = value; }

    // Empty when there is no state to be in.
    AnimatorStateInfo CurrentState() const;
    // The state being faded to; empty when there is none.
    AnimatorStateInfo NextState() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    class Stage;

    struct Playhead {
        std::size_t State = 0;
        Rig::Binding Binding;
        double Seconds = 0;
        // An event at the very moment where playing begins is still to come.
        bool IsFresh = true;
    };

    bool HasStates() const { return m_controller && !m_controller->States.empty(); }
    const AnimationClip* ClipOf(const Playhead& playhead) const;
    AnimatorStateInfo InfoOf(const Playhead& playhead) const;
    std::optional<std::size_t> FindState(std::string_view name) const;

    void Step();
    Playhead Enter(std::size_t state);
    void FadeTo(std::size_t state, float seconds);
    void Advance(Playhead& playhead, float seconds, std::vector<AnimationEvent>& reached) const;
    void AdvanceFade(float seconds);
    void FollowTransition();
    void ShowPose();
    void Rewind();

    std::shared_ptr<AnimatorController> m_controller;
    std::map<std::string, int, std::less<>> m_integers;
    Rig m_rig;
    // Empty until it first plays.
    std::optional<Playhead> m_current;
    std::optional<Playhead> m_next;
    float m_fadeSeconds = 0;
    float m_fadeWeight = 0;
};

}  // namespace platform
