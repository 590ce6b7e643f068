/*
 * Reads both switches from the installed setup at each call and caches nothing.
 */
#include "engine/runtime/core/FEConfigure.h"

#include "engine/runtime/core/ZefraManager.h"

namespace Kesmer {

bool FEConfigure::mIsNoPack() {
    return ZefraManager::Setup().IsNoPack;
}

bool FEConfigure::mIsLeaker() {
    return ZefraManager::Setup().IsLeaker;
}

}  // namespace Kesmer
