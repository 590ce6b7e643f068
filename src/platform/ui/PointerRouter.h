#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/PointerHandler.h"

namespace platform {

class SceneObject;

// Turns what the pointer does into the events of `PointerHandler`, once a frame.
class PointerRouter : public Tracked {
public:
    static PointerRouter& Get();

    // Whether the pointer met the UI in this frame. It stays true when the handler of a press has hidden
    // what was pressed, so that the same press does not also reach the world behind it.
    static bool IsPointerOverUi();

    // Joins the frame's pointer phase.
    PointerRouter();

    // `covers` tells where something lies over all canvases and keeps the pointer from them.
    void SetCover(std::function<bool(Vec2 screen)> covers) { m_covers = std::move(covers); }

private:
    void Route();
    void Hover(const Ref<SceneObject>& listener, const PointerEvent& event);
    void Press(const PointerEvent& event);
    void Drag(const PointerEvent& event);
    void Release(const PointerEvent& event);

    std::function<bool(Vec2)> m_covers;
    bool m_isOverUi = false;
    Vec2 m_lastPosition{0};
    Vec2 m_pressPosition{0};
    Ref<SceneObject> m_hovered;
    Ref<SceneObject> m_pressed;
    Ref<SceneObject> m_dragged;
};

}  // namespace platform
