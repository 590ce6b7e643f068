#pragma once

#include <concepts>
#include <string>

namespace platform {

// Data that cannot be read is never overwritten: it is kept aside under "<name>.damaged-1",
// "<name>.damaged-2" and so on, wherever it is stored. This is the first of those names that `canTake`
// accepts, such as one that nothing is kept under yet.
template <std::predicate<const std::string&> Accepts>
std::string AsideName(const std::string& name, Accepts canTake) {
    for (int number = 1;; ++number) {
        std::string aside = name + ".damaged-" + std::to_string(number);
        if (canTake(aside)) return aside;
    }
}

}  // namespace platform
