/*
 * Keeps the module in a `Runtime` slot, so repeated calls return the same object.
 */
#include "Scripts/ClientManager.h"

#include "platform/core/Runtime.h"

namespace Game {

namespace {

struct Modules {
    SmallGameModule _SmallGameModule;
};

}  // namespace

SmallGameModule& ClientManager::SmallGame() {
    return platform::Runtime::Slot<Modules>()._SmallGameModule;
}

}  // namespace Game
