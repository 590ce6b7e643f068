#pragma once

#include <cstdint>

namespace platform {

// A small generator that gives the same numbers for the same seed on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    // The program's generator: seeded by chance, unless a test assigns it a seeded one.
    static Random& Shared();

    std::uint64_t NextBits();
    // From 0 up to, but not including, 1.
    float Value();
    // From `min` up to, but not including, `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    bool Chance(float probability) { return Value() < probability; }

private:
    std::uint64_t m_state;
};

}  // namespace platform
