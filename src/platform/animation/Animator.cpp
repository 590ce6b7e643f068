/*
 * Moves animators through their controller's states and poses their objects. Once a frame the
 * stage calls Step on each running animator, which may follow a transition, advances the playing
 * state and the one being faded to, shows the pose and then raises the events it passed. A
 * playhead holds an index into the controller's states, so the playheads are only valid for a
 * controller with the same states.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/scene/Frame.h"
#include "platform/scene/RunningList.h"

namespace platform {

namespace {

// A looping clip of length 0 does not count, since TimeWithin and Advance divide by the length.
bool Repeats(const AnimationClip& clip) {
    return clip.Loop && clip.Length > 0;
}

// At 1 second, a clip of 0.4 is at 0.2 when it loops and stays at 0.4 when it does not.
float TimeWithin(const AnimationClip* clip, double seconds) {
    if (!clip) return 0;
    const double length = clip->Length;
    return static_cast<float>(Repeats(*clip) ? std::fmod(seconds, length) : std::min(seconds, length));
}

}  // namespace

// Steps the running animators in the frame's animation phase.
class Animator::Stage : public Tracked {
public:
    Stage() { Frame::On(FramePhase::Animation).Add({this, &Stage::Step}); }

    RunningList<Animator> Animators;

private:
    void Step() {
        // Handlers run inside Step and may disable or destroy other animators, so this walks a
        // snapshot and tests each entry again just before its turn.
        for (const Ref<Animator>& animator : Animators.Snapshot()) {
            if (animator && animator->IsRunning()) Log::Guard([&] { animator->Step(); });
        }
    }
};

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Field("Controller", &Animator::m_controller).Field("Speed", &Animator::Speed);
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    // Controllers with the same original have the same states, so the indices in the playheads
    // stay good. Otherwise the playheads are dropped before the controller changes.
    const bool sameStates =
        controller && m_controller && &controller->Original() == &m_controller->Original();
    if (!sameStates) Rewind();
    m_controller = std::move(controller);
    // The replaced clips may move other objects.
    if (m_current) m_current->Binding = Enter(m_current->State).Binding;
    // Only the binding is replaced; the seconds played are kept.
    if (m_next) m_next->Binding = Enter(m_next->State).Binding;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    const std::optional<std::size_t> state = FindState(stateName);
    if (!state) return;
    FadeTo(*state, 0);
    // FadeTo with 0 seconds has just set m_current. Half of a 0.4 second clip starts at 0.2;
    // values above 1 are kept and count as laps already played.
    if (const AnimationClip* clip = ClipOf(*m_current))
        m_current->Seconds = std::max(normalizedTime, 0.0f) * clip->Length;
    ShowPose();
}

void Animator::CrossFade(std::string_view stateName, float seconds) {
    if (const std::optional<std::size_t> state = FindState(stateName)) FadeTo(*state, seconds);
}

int Animator::GetInteger(std::string_view name) const {
    const auto found = m_integers.find(name);
    return found == m_integers.end() ? 0 : found->second;
}

// Before the first Step there is no playhead yet, so a fresh one stands in and reports the start
// of the first state.
AnimatorStateInfo Animator::CurrentState() const {
    if (!HasStates()) return {};
    return m_current ? InfoOf(*m_current) : InfoOf(Playhead());
}

AnimatorStateInfo Animator::NextState() const {
    return m_next ? InfoOf(*m_next) : AnimatorStateInfo();
}

void Animator::Step() {
    if (!HasStates()) return;
    if (!m_current) m_current = Enter(0);
    // Transitions wait while a fade runs; only Play and CrossFade can cut it short.
    if (!m_next) FollowTransition();

    const float seconds = Time::Delta() * std::max(Speed, 0.0f);
    // Events are copied and raised last, because a handler may replace the state or controller
    // they came from.
    std::vector<AnimationEvent> reached;
    Advance(*m_current, seconds, reached);
    if (m_next) {
        Advance(*m_next, seconds, reached);
        AdvanceFade(seconds);
    }
    ShowPose();
    for (const AnimationEvent& event : reached) EventReached.Raise(event);
}

void Animator::OnEnable() {
    Runtime::Slot<Stage>().Animators.Add(*this);
}

void Animator::OnDisable() {
    Runtime::Slot<Stage>().Animators.Remove(*this);
    Rewind();
    m_integers.clear();
}

const AnimationClip* Animator::ClipOf(const Playhead& playhead) const {
    return m_controller->States[playhead.State].Clip.get();
}

AnimatorStateInfo Animator::InfoOf(const Playhead& playhead) const {
    const AnimatorState& state = m_controller->States[playhead.State];
    const bool hasLength = state.Clip && state.Clip->Length > 0;
    // Without a length the state counts as played through once. Otherwise 1 second of a 0.4 second
    // clip gives 2.5.
    return {state.Name, state.Clip,
            hasLength ? static_cast<float>(playhead.Seconds / state.Clip->Length) : 1};
}

std::optional<std::size_t> Animator::FindState(std::string_view name) const {
    const std::optional<std::size_t> state = m_controller ? m_controller->IndexOf(name) : std::nullopt;
    if (!state)
        Log::Warning(fmt::format("The animator of \"{}\" has no state \"{}\"", Object().Name(), name));
    return state;
}

Animator::Playhead Animator::Enter(std::size_t state) {
    Playhead playhead{.State = state};
    if (const AnimationClip* clip = ClipOf(playhead)) playhead.Binding = m_rig.Bind(*clip, Object());
    return playhead;
}

void Animator::FadeTo(std::size_t state, float seconds) {
    if (seconds <= 0) {
        m_current = Enter(state);
        m_next.reset();
        return;
    }
    // A fade that is cut short goes on from whichever of its two states shows more.
    if (m_next && m_fadeWeight >= 0.5f) m_current = std::move(m_next);
    if (!m_current) m_current = Enter(0);
    m_next = Enter(state);
    m_fadeSeconds = seconds;
    m_fadeWeight = 0;
}

// Collects events later than the old time and up to the new one, so steps that follow each other
// report none twice. A fresh playhead also takes one exactly at its start.
void Animator::Advance(Playhead& playhead, float seconds, std::vector<AnimationEvent>& reached) const {
    const double from = std::exchange(playhead.Seconds, playhead.Seconds + seconds);
    const bool wasFresh = std::exchange(playhead.IsFresh, false);
    const AnimationClip* clip = ClipOf(playhead);
    if (!clip || clip->Events.empty()) return;

    const auto lapAt = [clip](double time) { return Repeats(*clip) ? std::floor(time / clip->Length) : 0; };
    // A step may cross several laps. With length 0.4 and an event at 0.1, going from 0.3 to 0.6
    // covers laps 0 and 1, so the event is tried at 0.1 and 0.5, and only 0.5 is reported. Events
    // set beyond the end are moved to the end.
    for (double lap = lapAt(from); lap <= lapAt(playhead.Seconds); ++lap) {
        for (const AnimationEvent& event : clip->Events) {
            const double time = lap * clip->Length + std::clamp(event.Time, 0.0f, clip->Length);
            if ((time > from || (wasFresh && time == from)) && time <= playhead.Seconds)
                reached.push_back(event);
        }
    }
}

// FadeTo stores only fade lengths above zero, so the division holds. Steps of 0.1 over 0.4 add
// 0.25 each. The new state keeps the time it played during the fade.
void Animator::AdvanceFade(float seconds) {
    m_fadeWeight += seconds / m_fadeSeconds;
    if (m_fadeWeight >= 1) m_current = std::exchange(m_next, std::nullopt);
}

void Animator::FollowTransition() {
    const AnimationClip* clip = ClipOf(*m_current);
    for (const AnimatorTransition& transition : m_controller->States[m_current->State].Transitions) {
        // The seconds are not wrapped, so a looping clip also gets past its end. A state without a
        // clip does not wait.
        if (transition.AtEnd && clip && m_current->Seconds < clip->Length) continue;
        if (!transition.Parameter.empty() && GetInteger(transition.Parameter) != transition.Equals) continue;
        CrossFade(transition.To, transition.Seconds);
        // The first match in the list wins. CrossFade may have replaced m_current, so the loop
        // must not go on.
        return;
    }
}

void Animator::ShowPose() {
    const auto blend = [this](const Playhead& playhead, float weight) {
        const AnimationClip* clip = ClipOf(playhead);
        m_rig.Blend(clip, playhead.Binding, TimeWithin(clip, playhead.Seconds), weight);
    };
    m_rig.BeginPose();
    if (m_current) blend(*m_current, 1);
    if (m_next) blend(*m_next, m_fadeWeight);
    m_rig.ShowPose();
}

// With both playheads gone, ShowPose blends nothing in, which leaves the objects at rest. The fade
// weight may stay as it is, since FadeTo sets it along with m_next.
void Animator::Rewind() {
    m_current.reset();
    m_next.reset();
    ShowPose();
}

}  // namespace platform
