#pragma once

#include <optional>
#include <string>

#include "Scripts/Data/UserData.h"

namespace Game {

// The record stored under the key, with every value in a range that the rules and panels can work with.
//
// A record that is missing, unreadable or read only in part is taken from the store's spare copy where that
// has it whole. Otherwise a missing record gives nothing, and so does an unreadable one, while one read in
// part keeps what could be read and starts the rest anew. A damaged text is logged and kept aside under a
// key of its own (`platform::AsideName`), because the next save overwrites it.
std::optional<UserData> LoadRecord(const std::string& key);

}  // namespace Game
