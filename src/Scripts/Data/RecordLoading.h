#pragma once

#include <optional>
#include <string>

#include "Scripts/Data/UserData.h"

namespace Game {

// The record stored under the key, with every value in a range that the rules and panels can work with.
// Nothing when none is stored or its text is unreadable. Such a text is logged and kept, under the key
// followed by ".damaged.1", ".damaged.2" and so on, because the next save overwrites it.
std::optional<UserData> LoadRecord(const std::string& key);

}  // namespace Game
