#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/types/Asset.h"
#include "platform/core/types/TypeOf.h"

namespace platform {

// Written in a file as [seconds, [x, y, z]].
struct Keyframe {
    static void Describe(TypeBuilder<Keyframe>& type);

    float Time = 0;
    Vec3 Value;
};

// The local transform of one object over time. A list without keys leaves that part of it at rest.
struct AnimationTrack {
    static void Describe(TypeBuilder<AnimationTrack>& type);

    // The name of an object at any depth below the animator; empty for the animator's own.
    std::string Target;
    std::vector<Keyframe> Position;
    // Euler angles, blended as numbers, so that 0 to 360 is a full turn.
    std::vector<Keyframe> Rotation;
    std::vector<Keyframe> Scale;
};

// A moment that the animator announces whenever playing passes it.
struct AnimationEvent {
    static void Describe(TypeBuilder<AnimationEvent>& type);

    float Time = 0;
    std::string Function;
    std::string Parameter;
};

// One movement of an object and its named children. A copy can be changed without affecting the original.
class AnimationClip : public Asset {
public:
    static void Describe(TypeBuilder<AnimationClip>& type);

    // In seconds; when left out of a file, the time of the last key.
    float Length = 0;
    bool Loop = false;
    // Slows into and out of every key, in place of moving evenly between them.
    bool Smooth = false;
    std::vector<AnimationTrack> Tracks;
    // In order of time.
    std::vector<AnimationEvent> Events;

    void AddEvent(AnimationEvent event);

    // The value of one of its lists of keys, which must not be empty.
    Vec3 Sample(const std::vector<Keyframe>& keys, float time) const;

    void OnLoaded() override;
};

}  // namespace platform
