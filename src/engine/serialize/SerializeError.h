#pragma once

#include <cstddef>
#include <stdexcept>

namespace Kesmer {

// Data that cannot be read, or an object that cannot be written.
class SerializeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How many steps a walk may take down from its root. A walk steps into each member of a record and into
// each element, key or value that is not a scalar, so a record held in a list of another record lies two
// steps below it: records that hold their children in lists may be 128 deep. Beyond that lie only hostile
// data and records that contain themselves, which would exhaust the stack.
inline constexpr int kDeepestNesting = 256;

// How many braces a text may have open. A value that stands a number of steps below the root lies inside
// one brace more than that number, its own brace included, and a text in a list at the deepest place
// inside two more: so every walk fits, and the writer refuses only texts whose values hold deeper braces.
inline constexpr int kDeepestBraces = kDeepestNesting + 2;

// What a walk may build, in bytes: `kBuildAllowance`, and `kBuildPerByte` for every byte of the data
// it reads (a text counts its characters other than spaces). Elements may store little or nothing and
// still be large, so without a bound a few bytes could make a reader build any amount. A reader refuses
// data before it builds more, and a writer refuses what its reader would refuse.
//
// A value is charged what it takes where it is made: an element of a list or array, and the root, their
// bytes; an entry of a dictionary the bytes of its key and value and `kEntryCost`; a record behind a
// pointer its bytes and `kAllocationCost`. Each member of a record that the walk goes through costs
// `kStepCost`, which bounds the steps of a walk through members that take no room. The characters of
// texts are not counted: they come from the data. So a value that stores a byte costs about that byte,
// and only values that hold far more than they store come near the bound: a record of one stored int
// beside unstored numbers, an element that stores nothing, a pointer to a record of one byte.
inline constexpr std::size_t kBuildAllowance = std::size_t{2} << 20;
inline constexpr std::size_t kBuildPerByte = 32;
inline constexpr std::size_t kEntryCost = 48;
inline constexpr std::size_t kAllocationCost = 32;
inline constexpr std::size_t kStepCost = 1;

}  // namespace Kesmer
