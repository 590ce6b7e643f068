#include "Scripts/ClientManager.h"

#include "platform/core/Runtime.h"

namespace Game {

SmallGameModule& ClientManager::SmallGame() {
    return platform::Runtime::Slot<SmallGameModule>();
}

}  // namespace Game
