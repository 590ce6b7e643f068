/*
 * Builds the place text from the outside in, leaving out the row when it is 0 and the key when it
 * is empty.
 */
#include "Scripts/Config/Gen/SerializationError.h"

#include <fmt/core.h>

namespace cfg {

std::string SerializationError::Where() const {
    std::string place = fmt::format("table \"{}\"", Table);
    if (Row > 0) place += fmt::format(", row {}", Row);
    if (!Key.empty()) place += fmt::format(", key \"{}\"", Key);
    return place;
}

}  // namespace cfg
