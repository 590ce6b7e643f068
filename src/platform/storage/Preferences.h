#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The player's stored integers and texts, by key, in one file of the data folder. Every change is on the disk
// when the call returns.
//
// A damaged file is kept aside and its spare copy is used instead, as is a file whose user finds a value in
// it damaged (`RestoreFromSpare`). A failed write is logged and leaves the
// old file whole; the value is still held, and is written with the next change.
class Preferences {
public:
    // Claims the data folder and reads the store, which otherwise happens on first use. Throws
    // std::runtime_error, with a message for the player, when the folder is unusable or another game has it.
    static void Open();

    // The fallback stands in for a key that is absent or holds the other kind of value.
    static int GetInt(const std::string& key, int fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = {});

    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);

    // For a text that its user cannot make use of (lost or damaged inside a file that reads) while the
    // spare copy, as it was when the store opened, holds one that `isUsable` accepts, and nothing has set
    // the key since: the file is kept aside as damaged, for the reason given, and the spare copy takes its
    // place, with every change made since the store opened. Says whether it did.
    static bool RestoreFromSpare(const std::string& key, std::string_view damage,
                                 const std::function<bool(const std::string&)>& isUsable);
};

}  // namespace platform
