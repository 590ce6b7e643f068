#pragma once

#include <functional>
#include <string>

#include "platform/storage/Preferences.h"

namespace Game {

// The player data's one way to the preference store, which is the same on every platform type. A value
// is on the disk when its setter returns.
class SaveHelper {
public:
    static int GetInt(const std::string& key, int dValue) {
        return platform::Preferences::GetInt(key, dValue);
    }
    static void SetInt(const std::string& key, int value) { platform::Preferences::SetInt(key, value); }

    static std::string GetString(const std::string& key, const std::string& dvalue) {
        return platform::Preferences::GetString(key, dvalue);
    }
    static void SetString(const std::string& key, const std::string& value) {
        platform::Preferences::SetString(key, value);
    }
    // See `platform::Preferences::RestoreFromSpare`.
    static bool RestoreFromSpare(const std::string& key, const std::string& damage,
                                 const std::function<bool(const std::string&)>& isUsable) {
        return platform::Preferences::RestoreFromSpare(key, damage, isUsable);
    }
};

}  // namespace Game
