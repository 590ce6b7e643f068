#pragma once

#include <string_view>

#include "Mix.h"
#include "Synth.h"

namespace sound {

// The MIDI pitch of a note name such as "C4" or "G#5".
int Pitch(std::string_view name);

// Plays written music into a mix. Music is written in steps of equal length, separated by spaces: "-" holds
// the step before, "." rests, and "|" is a bar line, which must follow every eighth step.
class Score {
public:
    // The music begins `start` seconds into the mix.
    Score(Mix& mix, double stepSeconds, double start = 0) : m_mix(mix), m_step(stepSeconds), m_start(start) {}

    // The same mix and tempo, from a later bar on.
    Score FromBar(int bar) const;

    // Each step is a note name.
    void Melody(std::string_view notes, const Timbre& timbre, Placement placement = {},
                int transpose = 0) const;

    // `chords` names one chord for every half bar ("C", "Am", or "-" for the same again). The pattern repeats
    // under them, each step listing the chord notes to play: 1 the root, 3 the third, 5 the fifth and 8 the
    // octave. Roots lie in the octave from `lowest` up.
    void Accompany(std::string_view chords, std::string_view pattern, std::string_view lowest,
                   const Timbre& timbre, Placement placement) const;

    // Each step is a stroke, from 1 (faint) to 9 (full). The pattern repeats for so many bars.
    void Drum(std::string_view pattern, int bars, const Samples& stroke, Placement placement) const;

private:
    double TimeOf(int step) const { return m_start + step * m_step; }

    Mix& m_mix;
    double m_step;
    double m_start;
};

}  // namespace sound
