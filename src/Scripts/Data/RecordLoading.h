#pragma once

#include <optional>
#include <string>

#include "Scripts/Data/UserData.h"

namespace Game {

// The record stored under the key, with every value in a range that the rules and panels can work with.
// Nothing when none is stored or its text is unreadable. Such a text is logged and kept aside under a key of
// its own (`platform::AsideName`), because the next save overwrites it.
std::optional<UserData> LoadRecord(const std::string& key);

}  // namespace Game
