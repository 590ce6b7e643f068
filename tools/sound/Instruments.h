#pragma once

#include "Synth.h"

// The toy orchestra that plays both the music and the effects, so that they sound like one game.
namespace sound {

inline const Timbre kMarimba{
    .Partials = {{1, 1, 6}, {4, 0.3, 22}, {9.9, 0.06, 55}}, .Attack = 0.002, .Release = 0.25};

inline const Timbre kBell{
    .Partials = {{1, 1, 4}, {2, 0.3, 6}, {3, 0.12, 9}, {5.4, 0.08, 20}}, .Attack = 0.002, .Release = 0.5};

inline const Timbre kGlass{
    .Partials = {{1, 1, 7}, {2.32, 0.5, 10}, {4.25, 0.2, 16}}, .Attack = 0.001, .Release = 0.35};

inline const Timbre kShield{
    .Partials = {{1, 1, 4}, {1.007, 0.6, 4}, {2, 0.6, 5}, {2.76, 0.5, 8}, {4.07, 0.3, 12}, {5.4, 0.2, 18}},
    .Attack = 0.002,
    .Release = 0.5};

inline const Timbre kFlute{.Partials = {{1, 1, 0.5}, {2, 0.22, 0.8}, {3, 0.1, 1.5}, {4, 0.02, 4}},
                           .Attack = 0.035,
                           .Release = 0.09,
                           .Vibrato = 0.13};

inline const Timbre kHorn{
    .Partials = {{1, 1, 0.8}, {2, 0.6, 1.2}, {3, 0.42, 1.8}, {4, 0.25, 2.6}, {5, 0.14, 3.6}, {6, 0.07, 5}},
    .Attack = 0.025,
    .Release = 0.07,
    .Vibrato = 0.08};

inline const Timbre kLute{
    .Partials = {{1, 1, 5}, {2, 0.55, 7}, {3, 0.35, 10}, {4, 0.16, 14}, {6, 0.08, 22}, {7, 0.05, 28}},
    .Release = 0.12};

// Pairs of partials a little out of tune beat against each other like a string section.
inline const Timbre kStrings{
    .Partials = {{0.998, 0.5, 0}, {1.002, 0.5, 0}, {1.997, 0.2, 0}, {2.005, 0.2, 0}, {3.002, 0.12, 0}},
    .Attack = 0.25,
    .Release = 0.35};

// Rich in overtones, since small loudspeakers do not play the fundamental.
inline const Timbre kBass{
    .Partials = {{1, 1, 2}, {2, 0.55, 3.5}, {3, 0.28, 6}, {4, 0.12, 9}}, .Attack = 0.006, .Release = 0.06};

inline const Timbre kDrum{.Partials = {{1, 1, 18}, {1.6, 0.25, 35}}, .Attack = 0.002, .Release = 0.06};

inline const Timbre kWoodBlock{.Partials = {{1, 1, 50}, {2.6, 0.35, 90}}, .Attack = 0.001, .Release = 0.04};

inline const Timbre kBubble{.Partials = {{1, 1, 12}, {2, 0.15, 20}}, .Attack = 0.004, .Release = 0.05};

inline Samples Kick() {
    return Tone(kDrum, 47, 0.1, -14);
}
inline Samples Snare() {
    return Noise({.Seconds = 0.16, .FromHertz = 2400, .ToHertz = 1500, .Decay = 24});
}
inline Samples Shaker() {
    return Noise({.Seconds = 0.07, .FromHertz = 6500, .ToHertz = 6000, .Attack = 0.008, .Decay = 50});
}

}  // namespace sound
