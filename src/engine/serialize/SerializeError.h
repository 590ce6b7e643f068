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

// What the elements that store nothing (numbers of a kind the formats leave out, records without stored
// members) may cost one walk, in bytes, summed over all its lists. They take no data, so without a bound
// a few bytes could make a reader build any number of them. An element costs its bytes and
// `kEmptyValueCost` for itself and for each of its members, which are made and walked one by one.
inline constexpr std::size_t kMostEmptyCost = std::size_t{4} << 20;
inline constexpr std::size_t kEmptyValueCost = 64;

}  // namespace Kesmer
