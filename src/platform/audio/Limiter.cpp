#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace platform {

namespace {

// Long against the deepest tone, so that the volume does not follow single waves.
constexpr float kHalvingSeconds = 0.25f;

}  // namespace

Limiter::Limiter(int sampleRate)
    : m_decayPerFrame(std::exp2(-1 / (kHalvingSeconds * static_cast<float>(sampleRate)))) {}

void Limiter::Process(std::span<float> samples) {
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        float& left = samples[i];
        float& right = samples[i + 1];
        m_level = std::max({m_level * m_decayPerFrame, kCeiling, std::abs(left), std::abs(right)});
        left *= kCeiling / m_level;
        right *= kCeiling / m_level;
    }
}

}  // namespace platform
