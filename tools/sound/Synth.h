#pragma once

#include <cstddef>
#include <vector>

// The raw material of every sound: pitched tones and bursts of filtered noise.
namespace sound {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

std::size_t SampleCount(double seconds);

// One sine wave of a tone: its frequency as a multiple of the pitch, and how many times a second it falls by
// a factor of e.
struct Partial {
    double Ratio;
    double Level;
    double Decay;
};

struct Timbre {
    std::vector<Partial> Partials;
    double Attack = 0.003;
    // How long the tone rings on once the note is over.
    double Release = 0.1;
    // Depth in semitones.
    double Vibrato = 0;
};

// A note at a MIDI pitch, sliding by `bend` semitones over its length.
Samples Tone(const Timbre& timbre, double pitch, double seconds, double bend = 0);

// Noise through a band-pass filter that sweeps between two frequencies.
struct Hiss {
    double Seconds;
    double FromHertz;
    double ToHertz;
    double Attack = 0.002;
    double Decay = 0;
};

Samples Noise(const Hiss& hiss);

}  // namespace sound
