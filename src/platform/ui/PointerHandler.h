#pragma once

#include "platform/core/Math.h"

namespace platform {

// Positions are screen pixels.
struct PointerEvent {
    Vec2 Position{0};
    // Since the last frame.
    Vec2 Delta{0};
};

// Implemented by a component that listens to the pointer. While it runs, its object's whole rectangle takes
// the pointer, with or without a picture. Events go to the handlers of the topmost object under the pointer,
// or of the nearest object above it in the hierarchy that has any.
class PointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    // Ends every press, wherever the pointer is by then, unless the handler has stopped running.
    virtual void OnPointerUp(const PointerEvent&) {}
    // After `OnPointerUp`, when the pointer is still over the pressed object and nothing was dragged.
    virtual void OnPointerClick(const PointerEvent&) {}

    // A press that moves far enough becomes a drag of the nearest handler that wants one. If that is on
    // another object, as with a button in a scrolling list, the press ends there and then.
    virtual bool WantsDrag() const { return false; }
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
    // Goes to the handler that a drag would go to.
    virtual void OnWheel([[maybe_unused]] float notches) {}

protected:
    ~PointerHandler() = default;
};

}  // namespace platform
