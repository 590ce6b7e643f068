/*
 * Describes clips for loading, checks them once loaded and works out values between keys. Sample
 * and AddEvent search by halving, so they rely on the order of time that OnLoaded checks for keys
 * and makes for events.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace platform {

void Keyframe::Describe(TypeBuilder<Keyframe>& type) {
    type.Field("Time", &Keyframe::Time).Field("Value", &Keyframe::Value);
}

void AnimationTrack::Describe(TypeBuilder<AnimationTrack>& type) {
    type.Field("Target", &AnimationTrack::Target)
        .Field("Position", &AnimationTrack::Position)
        .Field("Rotation", &AnimationTrack::Rotation)
        .Field("Scale", &AnimationTrack::Scale);
}

void AnimationEvent::Describe(TypeBuilder<AnimationEvent>& type) {
    type.Field("Time", &AnimationEvent::Time)
        .Field("Function", &AnimationEvent::Function)
        .Field("Parameter", &AnimationEvent::Parameter);
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    type.Field("Length", &AnimationClip::Length)
        .Field("Loop", &AnimationClip::Loop)
        .Field("Smooth", &AnimationClip::Smooth)
        .Field("Tracks", &AnimationClip::Tracks)
        .Field("Events", &AnimationClip::Events);
}

// The event goes behind those of equal time: adding 1 to 0, 1, 1, 2 puts it fourth.
void AnimationClip::AddEvent(AnimationEvent event) {
    const auto later = std::ranges::upper_bound(Events, event.Time, {}, &AnimationEvent::Time);
    Events.insert(later, std::move(event));
}

// Times outside the keys hold the first or last value. Otherwise before.Time <= time <
// after->Time, so the divisor is above zero even where two keys share a time. From 30 at 0 to -30
// at 0.2, time 0.05 gives progress 0.25: 15 evenly, 20.625 when smooth.
Vec3 AnimationClip::Sample(const std::vector<Keyframe>& keys, float time) const {
    const auto after = std::ranges::upper_bound(keys, time, {}, &Keyframe::Time);
    if (after == keys.begin()) return keys.front().Value;
    if (after == keys.end()) return keys.back().Value;
    const Keyframe& before = *(after - 1);
    const float progress = (time - before.Time) / (after->Time - before.Time);
    return glm::mix(before.Value, after->Value, Smooth ? glm::smoothstep(0.0f, 1.0f, progress) : progress);
}

void AnimationClip::OnLoaded() {
    float lastKey = 0;
    for (const AnimationTrack& track : Tracks) {
        for (const auto* keys : {&track.Position, &track.Rotation, &track.Scale}) {
            if (!std::ranges::is_sorted(*keys, {}, &Keyframe::Time)) {
                throw std::runtime_error(
                    fmt::format("Tracks: the keys of \"{}\" are not in order of time", track.Target));
            }
            if (!keys->empty()) lastKey = std::max(lastKey, keys->back().Time);
        }
    }
    // Events do not lengthen a clip, and one without keys stays at 0.
    if (Length <= 0) Length = lastKey;
    std::ranges::stable_sort(Events, {}, &AnimationEvent::Time);
}

}  // namespace platform
