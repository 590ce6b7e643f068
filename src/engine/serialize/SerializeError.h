#pragma once

#include <stdexcept>

namespace Kesmer {

// Data that cannot be read, or an object that cannot be written.
class SerializeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How deep records, collections and braces may nest. Beyond it lie only hostile data and records that
// contain themselves, either of which would exhaust the stack.
inline constexpr int kDeepestNesting = 256;

}  // namespace Kesmer
