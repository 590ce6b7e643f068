#include "platform/core/Random.h"

#include <random>

#include "platform/core/Runtime.h"

namespace platform {
namespace {

struct SharedRandom {
    Random Generator{std::random_device()()};
};

}  // namespace

Random& Random::Shared() {
    return Runtime::Slot<SharedRandom>().Generator;
}

// The SplitMix64 sequence.
std::uint64_t Random::NextBits() {
    std::uint64_t bits = m_state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float Random::Value() {
    return static_cast<float>(NextBits() >> 40) * 0x1p-24f;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

}  // namespace platform
