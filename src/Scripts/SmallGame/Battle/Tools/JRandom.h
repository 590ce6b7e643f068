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

    // Advances the state and gives it shifted right by 48 - `bits` (left, for more than 48 bits), cut to its
    // low 32 bits. So 1 to 32 bits are the top bits of the state, and no bits, a negative count or 80 and
    // more give 0.
    std::int32_t Next(int bits);
    float NextFloat();
    std::int64_t NextLong();

    // The upper bound is never drawn; arithmetic wraps around in 32 bits. Floats come in steps of a
    // thousandth, both ends cut toward zero to a 32-bit count of them (to the nearest such count beyond, 0
    // for NaN). A bound below -(2^30 - 1) but above the lowest, which ends more than 2^31 apart may give, is
    // drawn again forever.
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
