#pragma once

#include <optional>
#include <string>

namespace Game {

// The hooks of a mini-game platform build. In this build they only log and store.
class WXHelper {
public:
    static void Init();

    static void CodeLogin(const std::string& code);
    // The last code given to `CodeLogin`.
    static const std::optional<std::string>& Code();

    static float GetPadding();
    static void GetSystem();
    static void Shake() {}
};

}  // namespace Game
