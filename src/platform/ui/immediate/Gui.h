#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/ui/UiRect.h"

namespace platform {

class Batch2D;
class Camera;

// The immediate-mode GUI of developer tools. Once a frame each handler of `Pass` describes what it shows, and
// learns from the same calls what the pointer and the keys did to it. It is drawn over the canvases, and
// takes the pointer from them where it covers them.
//
// Rectangles are pixels from the top left of the screen, or of the window or scroll view they are in. A
// control is recognised from frame to frame by its rectangle.
class Gui : public Tracked {
public:
    struct Style {
        float FontSize = 14;
        Anchor Align = Anchor::Center;
        bool Wraps = false;
    };

    // How the controls that follow look. Every frame starts with these values.
    struct Skin {
        Style Box;
        Style Button;
        Style Label{.Align = Anchor::TopLeft, .Wraps = true};
        Style TextField{.Align = Anchor::Left};
        Color ContentColor;
    };

    // One control as it is drawn, in screen pixels from the top left.
    struct Item {
        Rect Area;
        Rect Clip;
        Color Background{0, 0, 0, 0};
        std::string Text;
        Style TextStyle;
        Color TextColor;
    };

    static constexpr float kTitleHeight = 20;
    // What the bar of a scroll view covers of its right edge.
    static constexpr float kScrollbarWidth = 8;

    static Event<Gui&>& Pass();
    // What the last pass showed, back to front.
    static const std::vector<Item>& Shown();

    // Joins the frame and the rendering.
    Gui();

    Skin Look;

    void Box(const Rect& area, std::string text);
    void Label(const Rect& area, std::string text);
    // How high a label of that width must be to show all of the text.
    float LabelHeight(const std::string& text, float width) const;
    // True in the frame in which a click on it ends.
    bool Button(const Rect& area, std::string text);

    // These take a value and return it as the player has changed it.
    [[nodiscard]] std::string TextField(const Rect& area, std::string text);
    // The thumb covers the share `size` of the bar, so the value runs from 0 at the top to 1 - `size`.
    [[nodiscard]] float VerticalScrollbar(const Rect& area, float value, float size);
    // `offset` is how far the contents have moved up.
    [[nodiscard]] float ScrollView(const Rect& area, float offset, float contentHeight,
                                   const std::function<void()>& contents);
    // The window is moved by `dragArea`, a rectangle inside it, and cannot be lost off the screen.
    [[nodiscard]] Rect Window(Rect area, std::string title, const Rect& dragArea,
                              const std::function<void()>& contents);

private:
    enum class Kind { Surface, Button, TextField, Scrollbar, DragArea };

    struct ControlId {
        Kind Is = Kind::Surface;
        Rect Area;

        bool operator==(const ControlId&) const = default;
    };
    struct Target {
        ControlId Id;
        Rect OnScreen;
    };
    // The screen, or the inside of a window or scroll view.
    struct Space {
        Vec2 Origin{0};
        Rect Clip;
    };

    void RunPass();
    void ReadPointer();
    std::optional<ControlId> ControlAt(Vec2 point) const;
    bool IsDragging(const ControlId& id) const;

    Rect ToScreen(const Rect& area) const;
    void AddTarget(const ControlId& id);
    void Show(const Rect& area, Color background, std::string text, const Style& style);
    void RunInside(const Rect& area, float scrolled, const std::function<void()>& contents);
    void Draw(const Camera* camera, Batch2D& batch) const;

    Event<Gui&> m_pass;
    std::vector<Item> m_items;
    std::vector<Target> m_targets;
    Space m_space;
    bool m_isNested = false;

    Vec2 m_pointer{0};
    Vec2 m_pointerMove{0};
    Vec2 m_pressedAt{0};
    std::optional<ControlId> m_pressed;
    std::optional<ControlId> m_clicked;
    std::optional<ControlId> m_focused;
};

}  // namespace platform
