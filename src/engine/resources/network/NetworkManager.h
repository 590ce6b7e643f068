#pragma once

#include <memory>

#include "engine/runtime/core/ManagerTemplate.h"
#include "engine/runtime/events/EventManager.h"

namespace Kesmer {

// Where network messages meet the event bus.
class NetInterface {
public:
    // What the names of network message events begin with.
    static constexpr const char* NETWORK_MSG = "Network_Msg_";

    void RemvoeNetEvent(const std::shared_ptr<ToolEvent>& tool) const {
        EventManager::instance().RemoveEvent(tool);
    }
};

// The network layer's seat in the library. It has no transport.
class NetworkManager : public ManagerTemplate<NetworkManager> {
public:
    void RemvoeNetEvent(const std::shared_ptr<ToolEvent>& tool) const { mNetMsg.RemvoeNetEvent(tool); }

private:
    NetInterface mNetMsg;
};

}  // namespace Kesmer
