/*
 * Draws pseudo-random numbers from two sources: the 48-bit state inside a JRandom, and one
 * generator kept in a slot of the runtime. The instance draws all go through Next, which advances
 * the state before it cuts bits from it, so the same seed and the same order of calls repeat the
 * same numbers. Float ranges are drawn as integer ranges of thousandths and divided back.
 */
#include "Scripts/SmallGame/Battle/Tools/JRandom.h"

#include <cmath>
#include <limits>

#include "platform/core/Runtime.h"
#include "platform/core/WallClock.h"

namespace SmallGame {

namespace {

using platform::WallClock;

constexpr float kFloatSteps = 1000;

int Wrapped(std::int64_t value) {
    return static_cast<std::int32_t>(value);
}

// Toward zero, to the nearest 32-bit integer where the value lies beyond them, and 0 for NaN.
int TruncateToInt32(float value) {
    // The largest int has no exact float and rounds up to 2^31, which is why the test below uses
    // >=: a value equal to it would already overflow the cast.
    constexpr auto kBeyondLargest = static_cast<float>(std::numeric_limits<int>::max());  // 2^31
    constexpr auto kSmallest = static_cast<float>(std::numeric_limits<int>::min());
    if (std::isnan(value)) return 0;
    if (value >= kBeyondLargest) return std::numeric_limits<int>::max();
    if (value <= kSmallest) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// Hundreds of nanoseconds since the start of the year 1.
std::int64_t LocalClockTicks() {
    constexpr std::int64_t kDaysBefore1970 = 719162;
    const std::int64_t milliseconds = WallClock::UnixMilliseconds();
    const platform::LocalTime now = WallClock::ToLocal(milliseconds / 1000);
    const std::int64_t seconds =
        (((kDaysBefore1970 + now.DayNumber()) * 24 + now.Hour) * 60 + now.Minute) * 60 + now.Second;
    return (seconds * 1000 + milliseconds % 1000) * 10000;
}

struct SharedGenerator {
    platform::Random mSystemRandom{static_cast<std::uint64_t>(WallClock::UnixMilliseconds())};
};

}  // namespace

// Only the low 48 bits of the seed count: seeds that differ above them start the same sequence.
JRandom::JRandom(std::int64_t seed) : mOldSeed((static_cast<std::uint64_t>(seed) ^ multiplier) & mask) {}

JRandom::JRandom() : JRandom(LocalClockTicks()) {}

std::int32_t JRandom::Next(int bits) {
    mOldSeed = (mOldSeed * multiplier + addend) & mask;
    // Counted in 64 bits, so that no count overflows. What is shifted past the low 32 bits is lost anyway.
    const std::int64_t shift = kStateBits - std::int64_t{bits};
    constexpr int kResultBits = 32;
    std::uint64_t drawn = 0;
    if (shift >= 0 && shift < kStateBits) {
        drawn = mOldSeed >> shift;
    } else if (shift < 0 && -shift < kResultBits) {
        drawn = mOldSeed << -shift;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(drawn));
}

// 24 bits fit a float exactly, so the result is at least 0 and never rounds up to 1.
float JRandom::NextFloat() {
    return static_cast<float>(Next(24)) / (1 << 24);
}

std::int64_t JRandom::NextLong() {
    const std::uint64_t high = static_cast<std::uint64_t>(Next(32)) << 32;
    // A negative low half is sign-extended, so adding it also takes 1 from the high half.
    return static_cast<std::int64_t>(high + static_cast<std::uint64_t>(Next(32)));
}

int JRandom::Range(int bound) {
    const int last = Wrapped(std::int64_t{bound} - 1);
    std::int64_t draw = Next(31);
    // For a power of two the top bits of the draw are the result: a bound of 8 keeps the upper 3
    // of 31. A bound of 0 also ends here and gives 0, before the remainder below could divide by
    // zero.
    if ((bound & last) == 0) return Wrapped((draw * bound) >> 31);
    // A draw from the last, incomplete run of `bound` numbers would favour the low results.
    while (Wrapped(last + draw - draw % bound) < 0) draw = Next(31);
    return Wrapped(draw % bound);
}

int JRandom::Range(int min, int max) {
    return Wrapped(std::int64_t{min} + Range(Wrapped(std::int64_t{max} - min)));
}

float JRandom::Range(float min, float max) {
    return static_cast<float>(Range(TruncateToInt32(min * kFloatSteps), TruncateToInt32(max * kFloatSteps))) /
           kFloatSteps;
}

platform::Random& JRandom::SystemRandom() {
    return platform::Runtime::Slot<SharedGenerator>().mSystemRandom;
}

int JRandom::SystemRange(int min, int max) {
    return SystemRandom().Range(min, max);
}

float JRandom::SystemRange(float min, float max) {
    return static_cast<float>(
               SystemRange(TruncateToInt32(min * kFloatSteps), TruncateToInt32(max * kFloatSteps))) /
           kFloatSteps;
}

std::int64_t JRandom::BitTo(std::int64_t v, int b) {
    // Shifting by 64 or more is undefined in C++, so such counts give 0 explicitly. The unsigned
    // cast keeps the sign from filling in: -1 shifted by 60 gives 15.
    if (b <= 0) return v;
    return b < std::numeric_limits<std::uint64_t>::digits
               ? static_cast<std::int64_t>(static_cast<std::uint64_t>(v) >> b)
               : 0;
}

}  // namespace SmallGame
