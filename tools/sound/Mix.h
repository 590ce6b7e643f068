#pragma once

#include <array>

#include "Synth.h"

namespace sound {

struct Placement {
    double Level = 1;
    // From -1 (left) to 1 (right).
    double Pan = 0;
};

// A stereo recording of fixed length that sounds are laid into. In a loop, whatever rings past the end is
// heard at the beginning, so the join is like any other moment of it.
class Mix {
public:
    static Mix Once(double seconds) { return {seconds, false}; }
    static Mix Loop(double seconds) { return {seconds, true}; }

    void Add(double time, const Samples& samples, Placement placement = {});

    // Adds the sound of a room, then sets the loudest fifth of a second to `loudness`, in decibels below
    // full scale. Throws when the peaks would come near clipping.
    void Master(double room, double loudness);

    const std::array<Samples, 2>& Channels() const { return m_channels; }

private:
    Mix(double seconds, bool loops);

    void AddRoom(double amount);
    void FadeOut();
    double LoudestLevel() const;

    std::array<Samples, 2> m_channels;
    bool m_loops;
};

}  // namespace sound
