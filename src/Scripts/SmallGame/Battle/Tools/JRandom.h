#pragma once

#include <cstdint>

#include "platform/core/Random.h"

namespace SmallGame {

// The 48-bit linear congruential generator of POSIX drand48, with bounded draws.
class JRandom {
public:
    explicit JRandom(std::int64_t seed);
    // Seeded with the local date and time.
    JRandom();

    // The top `bits` bits of the next state; throws std::out_of_range unless they are 1 to 32.
    std::int32_t Next(int bits);
    float NextFloat();
    std::int64_t NextLong();

    // The upper bound is never drawn. Floats come in steps of a thousandth.
    int Range(int bound);
    int Range(int min, int max);
    float Range(float min, float max);

    // The same draws from a generator that the whole program shares, seeded from the clock.
    static platform::Random& SystemRandom();
    static int SystemRange(int min, int max);
    static float SystemRange(float min, float max);

    // A right shift that fills with zeros.
    static std::int64_t BitTo(std::int64_t v, int b);

private:
    static constexpr int kStateBits = 48;
    static constexpr std::uint64_t multiplier = 0x5DEECE66D;
    static constexpr std::uint64_t addend = 11;
    static constexpr std::uint64_t mask = (std::uint64_t{1} << kStateBits) - 1;

    std::uint64_t mOldSeed;
};

}  // namespace SmallGame
