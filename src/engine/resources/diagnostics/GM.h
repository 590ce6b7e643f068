#pragma once

#include <string>

#include <tsl/ordered_map.h>

#include "engine/runtime/core/Dravel.h"

namespace Kesmer {

// The registry of debug commands. A command line is "gm/<command>" or "gm/<command>/<arguments>"; the prefix
// and the command may be in any letter case, and the arguments keep theirs.
class GM {
public:
    using GMCommand = Kesmer::GMCommand;
    using GMFunAction = Kesmer::GMFunAction;

    enum class GMResult {
        // Not a command line.
        GM_None,
        // No such command, or it answered false.
        GM_Fail,
        GM_Success,
    };

    static constexpr const char* GMKEY = "gm/";

    // Replaces an earlier command of the key.
    static void RegisterGM(const std::string& key, GMCommand callEvent, const std::string& dec);
    // Runs a line that has fewer than `maxSize` characters.
    static GMResult ResetGM(const std::string& key, int maxSize);
    // Runs a line without its prefix.
    static GMResult Encrypt(const std::string& key);

    // The descriptions by key, in the order of registration.
    static const tsl::ordered_map<std::string, std::string>& GetShow();

    // Unless some command is registered already: registers "#log", and lets the host, if there is one, add
    // its own.
    static void GMPlay();
};

}  // namespace Kesmer
