/*
 * Lays mono sounds into two channels and then finishes the recording with room, fade and level.
 * Add can be called many times in any order, since it sums into the channels; Master comes after
 * the last of them. A loop differs from a one-shot in three places: sounds wrap round its end, its
 * room is already ringing at the start, and it is not faded.
 */
#include "Mix.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace sound {

namespace {

constexpr double kLoudnessWindow = 0.2;
// Long enough that a tail cut off by the end of the mix does not click.
constexpr double kFadeSeconds = 0.06;
// Leaves room for the music and several effects to sound together.
constexpr float kHighestPeak = 0.5f;

// A recirculating delay that loses its highs on every round, as sound does between walls.
class Echo {
public:
    // The line starts silent. The delay must not be zero, since the position is taken modulo its
    // length.
    explicit Echo(std::size_t delay) : m_line(delay) {}

    // The old sample is read before the new one takes its place, so an input returns exactly one
    // delay later. The dulled value moves 55% of the way to the output each time, which smooths
    // out the highs. The feedback of 0.76 must stay below 1, or the echoes would never die away.
    float Next(float input) {
        const float output = m_line[m_position];
        m_dulled += 0.55f * (output - m_dulled);
        m_line[m_position] = input + 0.76f * m_dulled;
        m_position = (m_position + 1) % m_line.size();
        return output;
    }

private:
    Samples m_line;
    std::size_t m_position = 0;
    float m_dulled = 0;
};

// Prime delays, so that the echoes never line up; different ones left and right give the room its width.
constexpr std::array<std::array<std::size_t, 6>, 2> kEchoDelays{
    {{1009, 1201, 1429, 1657, 1871, 2113}, {1061, 1259, 1481, 1601, 1931, 2179}}};

}  // namespace

Mix::Mix(double seconds, bool loops) : m_loops(loops) {
    m_channels.fill(Samples(SampleCount(seconds)));
}

void Mix::Add(double time, const Samples& samples, Placement placement) {
    // Pan -1 gives angle 0 and the left side alone; pan 0 gives 45 degrees and about 0.71 of the
    // level on each side. The squares of the gains add up to the level's square, so moving a sound
    // does not change its power.
    const double angle = (placement.Pan + 1) * std::numbers::pi / 4;
    const std::array gains{placement.Level * std::cos(angle), placement.Level * std::sin(angle)};
    const std::size_t start = SampleCount(time);
    for (std::size_t side = 0; side < m_channels.size(); ++side) {
        Samples& channel = m_channels[side];
        for (std::size_t i = 0; i < samples.size() && (m_loops || start + i < channel.size()); ++i) {
            channel[(start + i) % channel.size()] += static_cast<float>(samples[i] * gains[side]);
        }
    }
}

// The order matters: the fade must also cover the room's tail, and the level is measured on what
// will be heard. The mix must not be silent, as the gain divides by its level. For -22 dB the
// target is about 0.079, so a loudest level of 0.2 gives a gain of about 0.4.
void Mix::Master(double room, double loudness) {
    AddRoom(room);
    if (!m_loops) FadeOut();
    const auto gain = static_cast<float>(std::pow(10, loudness / 20) / LoudestLevel());
    for (Samples& channel : m_channels) {
        for (float& sample : channel) {
            sample *= gain;
            if (std::abs(sample) > kHighestPeak) throw std::runtime_error("too loud for its peaks");
        }
    }
}

void Mix::AddRoom(double amount) {
    for (std::size_t side = 0; side < m_channels.size(); ++side) {
        std::vector<Echo> echoes(kEchoDelays[side].begin(), kEchoDelays[side].end());
        // The echoes are captured by reference because for_each works on a copy of this function;
        // what the first pass leaves ringing must still be there for the second.
        const auto reverberate = [&](float input) {
            float sum = 0;
            for (Echo& echo : echoes) sum += echo.Next(input);
            return sum / static_cast<float>(echoes.size());
        };
        // A loop begins in a room that is still ringing with its end.
        if (m_loops) std::ranges::for_each(m_channels[side], reverberate);
        for (float& sample : m_channels[side]) sample += static_cast<float>(amount) * reverberate(sample);
    }
}

void Mix::FadeOut() {
    for (Samples& channel : m_channels) {
        // A mix shorter than the fade is faded over its whole length.
        const std::size_t length = std::min(SampleCount(kFadeSeconds), channel.size());
        for (std::size_t i = 0; i < length; ++i) {
            // Counts back from the end: the last sample becomes 0, and the factor grows towards 1
            // further in.
            channel[channel.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(length);
        }
    }
}

double Mix::LoudestLevel() const {
    const auto power = [this](std::size_t i) {
        return (std::pow(m_channels[0][i], 2) + std::pow(m_channels[1][i], 2)) / 2;
    };
    const std::size_t window = SampleCount(kLoudnessWindow);
    double energy = 0;
    double highest = 0;
    for (std::size_t i = 0; i < m_channels[0].size(); ++i) {
        // A running sum: the newest sample enters and the one that has left the window is taken
        // off, so one pass is enough. In the first 0.2 s nothing leaves yet.
        energy += power(i) - (i >= window ? power(i - window) : 0);
        highest = std::max(highest, energy);
    }
    // The root of the mean power. The division is by the full window even when the mix is shorter,
    // so a very short sound measures quieter.
    return std::sqrt(highest / static_cast<double>(window));
}

}  // namespace sound
