/*
 * Finds what lies under the pointer once a frame and sends the changes as events. The topmost hit
 * leads up the hierarchy to the nearest object with a running handler, which becomes the hovered
 * one. Hovering is settled before a press, drag or release is handled, because a press starts from
 * the hovered object and a click must end on it. The hovered, pressed and dragged objects are
 * remembered from frame to frame.
 */
#include "platform/ui/PointerRouter.h"

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/Component.h"
#include "platform/scene/Frame.h"
#include "platform/ui/CanvasStack.h"

namespace platform {
namespace {

// How far a press may wander and still be a click, as a share of the screen's height.
constexpr float kDragThreshold = 0.01f;

enum class Wanted { AnyHandler, DragHandler };

PointerHandler* AsHandler(Component& component, Wanted wanted) {
    auto* handler = component.IsRunning() ? dynamic_cast<PointerHandler*>(&component) : nullptr;
    return handler && (wanted == Wanted::AnyHandler || handler->WantsDrag()) ? handler : nullptr;
}

Ref<SceneObject> NearestWith(Wanted wanted, Ref<SceneObject> object) {
    for (; object; object = object->Parent()) {
        for (int i = 0; i < object->ComponentCount(); ++i) {
            if (AsHandler(object->ComponentAt(i), wanted)) return object;
        }
    }
    return {};
}

template <class Method, class Argument>
void Send(const Ref<SceneObject>& object, Method method, const Argument& argument) {
    // Reference and count are tested again on each turn, since a handler may change the object's
    // components or do away with it.
    for (int i = 0; object && i < object->ComponentCount(); ++i) {
        if (PointerHandler* handler = AsHandler(object->ComponentAt(i), Wanted::AnyHandler)) {
            Log::Guard([&] { (handler->*method)(argument); });
        }
    }
}

}  // namespace

PointerRouter& PointerRouter::Get() {
    return Runtime::Slot<PointerRouter>();
}

bool PointerRouter::IsPointerOverUi() {
    return Get().m_isOverUi;
}

PointerRouter::PointerRouter() {
    Frame::On(FramePhase::Pointer).Add({this, &PointerRouter::Route});
}

void PointerRouter::Route() {
    const Vec2 position = Input::PointerPosition();
    // The exchange stores the new position and gives back the old one: going from (10, 5) to (14,
    // 5) makes a delta of (4, 0).
    const PointerEvent event{position, position - std::exchange(m_lastPosition, position)};
    const bool isCovered = m_covers && m_covers(position);
    const auto hits = isCovered ? std::vector<Ref<SceneObject>>() : CanvasStack::Get().HitTest(position);
    // Any hit counts, even one with no handler at or above it.
    m_isOverUi = isCovered || !hits.empty();
    Hover(NearestWith(Wanted::AnyHandler, hits.empty() ? nullptr : hits.front()), event);

    if (Input::PointerWentDown()) {
        Press(event);
    } else if (Input::PointerHeld()) {
        Drag(event);
    } else if (Input::PointerWentUp()) {
        Release(event);
    }
    if (const float notches = Input::WheelTurn(); notches != 0) {
        Send(NearestWith(Wanted::DragHandler, m_hovered), &PointerHandler::OnWheel, notches);
    }
}

void PointerRouter::Hover(const Ref<SceneObject>& listener, const PointerEvent& event) {
    if (listener == m_hovered) return;
    Send(std::exchange(m_hovered, listener), &PointerHandler::OnPointerExit, event);
    Send(m_hovered, &PointerHandler::OnPointerEnter, event);
}

void PointerRouter::Press(const PointerEvent& event) {
    m_pressPosition = event.Position;
    m_pressed = m_hovered;
    m_dragged = nullptr;
    Send(m_pressed, &PointerHandler::OnPointerDown, event);
}

void PointerRouter::Drag(const PointerEvent& event) {
    // On a screen 1080 pixels high this takes more than 10.8 pixels, measured straight from the
    // press. While no handler wants the drag, the search is repeated each frame.
    if (!m_dragged && glm::distance(event.Position, m_pressPosition) > kDragThreshold * Screen::Size().y) {
        m_dragged = NearestWith(Wanted::DragHandler, m_pressed);
        if (m_dragged && m_dragged != m_pressed) {
            // With the pressed object forgotten, the release sends it neither a second up event
            // nor a click.
            Send(std::exchange(m_pressed, nullptr), &PointerHandler::OnPointerUp, event);
        }
    }
    Send(m_dragged, &PointerHandler::OnDrag, event);
}

void PointerRouter::Release(const PointerEvent& event) {
    const Ref<SceneObject> pressed = std::exchange(m_pressed, nullptr);
    const Ref<SceneObject> dragged = std::exchange(m_dragged, nullptr);
    Send(pressed, &PointerHandler::OnPointerUp, event);
    Send(dragged, &PointerHandler::OnDragEnd, event);
    // Distance alone does not rule out a click: if no handler took the drag, a press that ends
    // over the same object still counts.
    if (pressed == m_hovered && !dragged) Send(pressed, &PointerHandler::OnPointerClick, event);
}

}  // namespace platform
