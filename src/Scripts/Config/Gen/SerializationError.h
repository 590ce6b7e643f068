#pragma once

#include <exception>
#include <string>

namespace cfg {

// Table data that does not have the shape of its row type. It has no message; its fields, filled in on
// the way up from the key to the table, say where the fault is.
class SerializationError : public std::exception {
public:
    // The resource name.
    std::string Table;
    // Counted from 1; 0 when the table as a whole is wrong.
    int Row = 0;
    // "tower_exp", or "game_reward.num" inside a list; empty when the row is no object.
    std::string Key;

    const char* what() const noexcept override { return ""; }

    // `table "tbitem", row 3, key "name"`
    std::string Where() const;
};

}  // namespace cfg
