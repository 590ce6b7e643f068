#pragma once

namespace Kesmer {

// The library's switches, as the host set them with `ZefraManager::Install`.
class FEConfigure {
public:
    // Templates and packed files come from the host instead of from bundles.
    static bool mIsNoPack();
    // Created objects are tagged, and slow timer callbacks are logged.
    static bool mIsLeaker();
};

}  // namespace Kesmer
