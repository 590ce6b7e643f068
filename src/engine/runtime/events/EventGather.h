#pragma once

#include <memory>
#include <string>

#include "engine/runtime/core/Arguments.h"
#include "platform/core/Delegate.h"

namespace Kesmer {

using AnyCallEvent = platform::Delegate<const Arguments&>;

// A listener that knows its own key and passes events along a chain. The first one added under a key is
// the head: the bus talks only to it from then on, even to remove it or to add it again.
class ToolEvent {
public:
    virtual ~ToolEvent() = default;

    virtual std::string GetName() const = 0;
    virtual void Add(const std::shared_ptr<ToolEvent>& eve) = 0;
    virtual void Remove(const std::shared_ptr<ToolEvent>& eve) = 0;
    virtual void CallBack(const Arguments& objs) = 0;
};

// The one listener of a key that others ask for something. What it answers is up to its subclass.
class ToolGetEvent {
public:
    virtual ~ToolGetEvent() = default;
};

// Listeners that are added under a key, and later removed, together. Any of them may be left out.
struct EventGather {
    AnyCallEvent mAnyEvents;
    std::shared_ptr<ToolEvent> mTActions;
    std::shared_ptr<ToolGetEvent> mGetEvent;
};

}  // namespace Kesmer
