/*
 * Computes sounds sample by sample as floating-point values. Tone adds up decaying sine waves that
 * share one running phase, while Noise sends random numbers through a filter whose frequency
 * glides. Both shape the result with Ramp so that it starts and ends smoothly, and neither keeps
 * anything between calls, so equal arguments give equal samples.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace sound {

namespace {

using std::numbers::pi;

constexpr double kVibratoHertz = 5.5;
constexpr double kVibratoOnset = 0.35;
constexpr double kHighestPartialHertz = 15000;
constexpr double kFilterDamping = 0.8;

double Hertz(double pitch) {
    return 440 * std::exp2((pitch - 69) / 12);
}

double Seconds(std::size_t sample) {
    return static_cast<double>(sample) / kSampleRate;
}

// From 0 to 1 without a corner, which would be heard as a click.
double Ramp(double progress) {
    return 0.5 - 0.5 * std::cos(pi * std::clamp(progress, 0.0, 1.0));
}

}  // namespace

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

Samples Tone(const Timbre& timbre, double pitch, double seconds, double bend) {
    Samples samples(SampleCount(seconds + timbre.Release));
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = Seconds(i);
        const double vibrato =
            timbre.Vibrato * Ramp(time / kVibratoOnset) * std::sin(2 * pi * kVibratoHertz * time);
        const double hertz = Hertz(pitch + bend * std::min(time / seconds, 1.0) + vibrato);
        // The phase is summed because the frequency keeps changing; computing it from time alone
        // would bend the wave wrongly. It is not wrapped at 2 * pi, since a partial with a
        // fractional Ratio would then jump.
        phase += 2 * pi * hertz / kSampleRate;

        double value = 0;
        for (const Partial& partial : timbre.Partials) {
            // Partials above half the sample rate would fold back as false lower tones. The test
            // is made for each sample because bend and vibrato move the pitch.
            if (hertz * partial.Ratio > kHighestPartialHertz) continue;
            value += partial.Level * std::exp(-partial.Decay * time) * std::sin(phase * partial.Ratio);
        }
        // Attack must be above zero, as the first sample would otherwise divide 0 by 0.
        const double envelope = Ramp(time / timbre.Attack) * (1 - Ramp((time - seconds) / timbre.Release));
        samples[i] = static_cast<float>(value * envelope);
    }
    return samples;
}

Samples Noise(const Hiss& hiss) {
    Samples samples(SampleCount(hiss.Seconds));
    // Unlike the distributions, the engine gives the same numbers in every standard library.
    std::mt19937 random;
    double low = 0;
    double band = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = Seconds(i);
        const double progress = time / hiss.Seconds;
        // Equal times cover equal musical intervals: from 200 to 3200 Hz, the halfway point is
        // 800. Both ends must be above zero.
        const double hertz = hiss.FromHertz * std::pow(hiss.ToHertz / hiss.FromHertz, progress);
        const double tuning = 2 * std::sin(pi * hertz / kSampleRate);
        const double white = 2 * static_cast<double>(random()) / std::mt19937::max() - 1;
        // The order matters: band is worked out from the low just updated.
        low += tuning * band;
        band += tuning * (white - low - kFilterDamping * band);

        const double envelope =
            Ramp(time / hiss.Attack) * std::exp(-hiss.Decay * time) * Ramp(2 - 2 * progress);
        samples[i] = static_cast<float>(band * envelope);
    }
    return samples;
}

}  // namespace sound
