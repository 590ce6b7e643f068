#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/runtime/core/ManagerTemplate.h"
#include "engine/runtime/events/EventGather.h"
#include "platform/core/Event.h"

namespace Kesmer {

// The library's event bus, keyed by strings. Sending to a key without listeners, and removing a listener
// that is not there, do nothing.
class EventManager : public ManagerTemplate<EventManager> {
public:
    // The listeners of one key.
    struct HandleEvent {
        void AnyCallBack(const Arguments& objs) const;
        void RemoveAnyEvent(const AnyCallEvent& call) { mAnyEvents.Remove(call); }
        void RemoveActionEvent(const std::shared_ptr<ToolEvent>& call) const;
        void RemoveGetEvent() { mGetEvent = nullptr; }

        platform::Event<const Arguments&> mAnyEvents;
        std::shared_ptr<ToolEvent> mTActions;
        std::shared_ptr<ToolGetEvent> mGetEvent;
    };

    // Null for a key that never had a listener.
    HandleEvent* _GetHandle(const std::string& key);

    // Calls the plain callbacks in the order they were added, then the tool-event chain.
    void Send(const std::string& key, const Arguments& objs = {});

    // A tool event goes under its own name, whatever `key` is.
    void AddEvent(const std::string& key, const EventGather& gather);

    void RemoveEvent(const std::string& key, EventGather& gather);
    void RemoveEvent(const std::string& key, const AnyCallEvent& call);
    void RemoveEvent(const std::shared_ptr<ToolEvent>& call);
    void RemoveGetEvent(const std::string& key);

private:
    std::map<std::string, HandleEvent> mImEvents;
};

}  // namespace Kesmer
