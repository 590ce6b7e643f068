/*
 * Runs an interface whose controls exist just while they are called. Once a frame a pass raises an
 * event, and each control called from it records a picture and, if it takes the pointer, a target.
 * The pointer is read before that, against the targets of the previous pass, so a control can
 * report its click as soon as it is called. Kind and area identify a control from one pass to the
 * next, so one whose area changes loses its press or focus. Areas count from the top left of the
 * enclosing window or scroll view, and drawing turns them bottom up.
 */
#include "platform/ui/immediate/Gui.h"

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/text/Utf8.h"
#include "platform/input/Input.h"
#include "platform/render/Rendering.h"
#include "platform/render/Screen.h"
#include "platform/scene/Frame.h"
#include "platform/ui/CanvasStack.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/Quad.h"
#include "platform/ui/UiEffect.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/TextLayout.h"
#include "platform/ui/text/TextPainter.h"

namespace platform {
namespace {

// With zero alpha, drawing leaves the background out.
constexpr Color kNoFill{0, 0, 0, 0};
constexpr Color kPanelFill = Color::FromRgb(0x10141f, 0.86f);
constexpr Color kTitleFill = Color::FromRgb(0x22305c);
constexpr Color kButtonFill = Color::FromRgb(0x232a3b, 0.94f);
constexpr Color kPressedFill = Color::FromRgb(0x56658c);
constexpr Color kFieldFill = Color::FromRgb(0x000000, 0.9f);
constexpr Color kThumbFill = Color::FromRgb(0x8794b8);

constexpr float kTextPadding = 3;
constexpr float kShortestThumb = 16;
constexpr float kWheelStep = 48;
// A press that wanders further than this share of the screen's height is a drag and no click.
constexpr float kClickSlack = 0.01f;

// Between pixels from the top left and pixels from the bottom left, either way.
Vec2 Flipped(Vec2 point) {
    return {point.x, Screen::Size().y - point.y};
}

Rect Flipped(const Rect& area) {
    // The lower edge becomes the new y: on a screen 100 high, an area from 10 to 30 starts at 70
    // and stays 20 high.
    return {area.x, Screen::Size().y - area.Max().y, area.width, area.height};
}

TextLayout LayOut(const std::string& text, const Gui::Style& style, float width) {
    // The layout measures in font sizes: a width of 106 at size 20 leaves (106 - 6) / 20 = 5.
    const float room = (width - 2 * kTextPadding) / style.FontSize;
    return TextLayout(text, Font::Current(), style.Wraps ? std::optional(room) : std::nullopt);
}

void DrawText(Batch2D& batch, const Gui::Item& item) {
    const TextLayout layout = LayOut(item.Text, item.TextStyle, item.Area.width);
    const Rect area = Flipped(item.Area);
    const Rect room{area.x + kTextPadding, area.y, area.width - 2 * kTextPadding, area.height};
    TextStyle style{.FontSize = item.TextStyle.FontSize,
                    .Align = AnchorsOf(item.TextStyle.Align).Center(),
                    .Fill = item.TextColor};
    // Of a text that is too long, the beginning shows.
    const Vec2 size = layout.Size() * style.FontSize;
    if (size.x > room.width) style.Align.x = 0;
    // A single line that is too high keeps its alignment.
    if (size.y > room.height && layout.Lines().size() > 1) style.Align.y = 1;
    PaintText(batch, layout, room, style, {});
}

}  // namespace

Event<Gui&>& Gui::Pass() {
    return Runtime::Slot<Gui>().m_pass;
}

const std::vector<Gui::Item>& Gui::Shown() {
    return Runtime::Slot<Gui>().m_items;
}

Gui::Gui() {
    // The canvases must have joined the rendering first, to be drawn underneath.
    CanvasStack::Get();
    Rendering::DrawCanvases().Add({this, &Gui::Draw});
    Frame::On(FramePhase::Render).Add({this, &Gui::RunPass});
    // The router keeps this function, so the reference is tested on each call. The targets are
    // those of the latest pass.
    PointerRouter::Get().SetCover(
        [gui = Ref<Gui>(this)](Vec2 screen) { return gui && gui->ControlAt(Flipped(screen)).has_value(); });
}

// As a target, a box has no action of its own but keeps the pointer from what lies beneath.
void Gui::Box(const Rect& area, std::string text) {
    // Inside a window a box must not hide the drag area.
    if (!m_isNested) AddTarget({Kind::Surface, area});
    Show(area, kPanelFill, std::move(text), Look.Box);
}

void Gui::Label(const Rect& area, std::string text) {
    Show(area, kNoFill, std::move(text), Look.Label);
}

// Uses the same line breaking as the drawing, so a label of this height holds all its lines.
float Gui::LabelHeight(const std::string& text, float width) const {
    return LayOut(text, Look.Label, width).Size().y * Look.Label.FontSize;
}

bool Gui::Button(const Rect& area, std::string text) {
    const ControlId id{Kind::Button, area};
    AddTarget(id);
    // Narrower than it is, so that buttons side by side can be told apart.
    const Rect face{area.x + 1, area.y, area.width - 2, area.height};
    Show(face, m_pressed == id ? kPressedFill : kButtonFill, std::move(text), Look.Button);
    if (m_clicked != id) return false;
    // The click is used up, so another button with the same area cannot report it in this pass.
    m_clicked.reset();
    return true;
}

// The caller keeps the text: it has to store the result and pass it in again in the next pass.
std::string Gui::TextField(const Rect& area, std::string text) {
    const ControlId id{Kind::TextField, area};
    AddTarget(id);
    const bool isFocused = m_focused == id;
    if (isFocused) text += Input::TypedText();
    if (isFocused && Input::KeyWentDown(Key::Backspace)) text = WithoutLastCharacter(text);
    // The bar marks the focus and is not part of the returned text.
    Show(area, kFieldFill, isFocused ? text + "|" : text, Look.TextField);
    return text;
}

// Both numbers are shares of the whole content: the size is the part in view, the value the part
// scrolled past, which runs from 0 to 1 - size.
float Gui::VerticalScrollbar(const Rect& area, float value, float size) {
    const ControlId id{Kind::Scrollbar, area};
    AddTarget(id);
    const float range = std::max(1 - size, 0.0f);
    const float thumb = std::min(std::max(size * area.height, kShortestThumb), area.height);
    const float travel = area.height - thumb;
    // Puts the thumb's middle under the pointer. With a height of 200 and size 0.25, the thumb is
    // 50, the travel 150 and the range 0.75; a pointer 100 below the top gives 75 / 150 * 0.75 =
    // 0.375.
    if (IsDragging(id) && travel > 0) value = (m_pointer.y - ToScreen(area).y - thumb / 2) / travel * range;
    value = std::clamp(value, 0.0f, range);

    Show(area, kPanelFill, "", {});
    Show({area.x, area.y + (range > 0 ? value / range * travel : 0), area.width, thumb}, kThumbFill, "", {});
    return value;
}

float Gui::ScrollView(const Rect& area, float offset, float contentHeight,
                      const std::function<void()>& contents) {
    if (ToScreen(area).Contains(m_pointer)) offset -= Input::WheelTurn() * kWheelStep;
    if (contentHeight > area.height) {
        const Rect bar{area.Max().x - kScrollbarWidth, area.y, kScrollbarWidth, area.height};
        // The bar's clamp also limits what the wheel did: content 400 high in an area of 100
        // scrolls by at most 0.75 * 400 = 300.
        offset = contentHeight * VerticalScrollbar(bar, offset / contentHeight, area.height / contentHeight);
    } else {
        offset = 0;
    }
    // Contents come after the bar and so lie over it; they should leave its width free.
    RunInside(area, offset, contents);
    return offset;
}

// Returns the area after any drag, which the caller must pass in again for the window to stay
// there.
Rect Gui::Window(Rect area, std::string title, const Rect& dragArea, const std::function<void()>& contents) {
    // The drag area is relative to the window, so the handle remains the same control while the
    // window moves.
    const ControlId handle{Kind::DragArea, dragArea};
    if (IsDragging(handle)) {
        // Keeps the drag area on the screen, not the whole window: on a screen 800 wide, one that
        // ends at 200 lets the window go to x = 600. The lower bound of zero keeps the clamp's
        // limits in order.
        const Vec2 furthest = glm::max(Screen::Size() - dragArea.Max(), Vec2(0));
        const Vec2 corner = glm::clamp(area.Min() + m_pointerMove, Vec2(0), furthest);
        area.x = corner.x;
        area.y = corner.y;
    }
    Box(area, "");
    Show({area.x, area.y, area.width, kTitleHeight}, kTitleFill, std::move(title), {});
    RunInside(area, 0, [&] {
        // Goes in before the contents, so that controls within the drag area get the pointer
        // first.
        AddTarget(handle);
        contents();
    });
    return area;
}

void Gui::RunPass() {
    // Has to come before the targets are cleared, since it searches them.
    ReadPointer();
    m_items.clear();
    m_targets.clear();
    // Each pass starts afresh, so a look or a nesting left over from the last one has no effect.
    m_space = {.Clip = Rect::FromCorners(Vec2(0), Screen::Size())};
    m_isNested = false;
    Look = {};
    Log::Guard([this] { m_pass.Raise(*this); });
}

// The pointer meets the controls of the previous pass, which are those that the player sees.
void Gui::ReadPointer() {
    const Vec2 pointer = Flipped(Input::PointerPosition());
    // A press starts with no movement, or a window would jump by the way the pointer came.
    m_pointerMove = Input::PointerWentDown() ? Vec2(0) : pointer - m_pointer;
    m_pointer = pointer;
    m_clicked.reset();
    if (Input::PointerWentDown()) {
        // A press on an empty place clears both, which takes the focus from a text field.
        m_pressed = m_focused = ControlAt(pointer);
        m_pressedAt = pointer;
    } else if (Input::PointerWentUp()) {
        const bool isClick = glm::distance(pointer, m_pressedAt) <= kClickSlack * Screen::Size().y;
        if (isClick && m_pressed == ControlAt(pointer)) m_clicked = m_pressed;
        m_pressed.reset();
    }
}

std::optional<Gui::ControlId> Gui::ControlAt(Vec2 point) const {
    // Searches backwards, because later controls are drawn over earlier ones.
    const auto topmost = std::find_if(m_targets.rbegin(), m_targets.rend(),
                                      [&](const Target& target) { return target.OnScreen.Contains(point); });
    return topmost == m_targets.rend() ? std::nullopt : std::optional(topmost->Id);
}

bool Gui::IsDragging(const ControlId& id) const {
    return m_pressed == id && Input::PointerHeld();
}

Rect Gui::ToScreen(const Rect& area) const {
    return {area.x + m_space.Origin.x, area.y + m_space.Origin.y, area.width, area.height};
}

void Gui::AddTarget(const ControlId& id) {
    // Cut to the clip, so that a part scrolled out of view cannot be pressed.
    m_targets.push_back({id, ToScreen(id.Area).Intersection(m_space.Clip)});
}

void Gui::Show(const Rect& area, Color background, std::string text, const Style& style) {
    const Rect onScreen = ToScreen(area);
    m_items.push_back({onScreen, onScreen.Intersection(m_space.Clip), background, std::move(text), style,
                       Look.ContentColor});
}

void Gui::RunInside(const Rect& area, float scrolled, const std::function<void()>& contents) {
    const Rect onScreen = ToScreen(area);
    // Scrolling by 30 brings what lies at y = 30 to the top edge. Clips are intersected, so nested
    // contents stay within every area around them.
    const Space inside{onScreen.Min() - Vec2(0, scrolled), onScreen.Intersection(m_space.Clip)};
    const Space outside = std::exchange(m_space, inside);
    const bool wasNested = std::exchange(m_isNested, true);
    contents();
    m_space = outside;
    m_isNested = wasNested;
}

void Gui::Draw(const Camera* camera, Batch2D& batch) const {
    // Nothing is drawn for a camera; the interface belongs to the call that has none.
    if (camera) return;
    for (const Item& item : m_items) {
        batch.SetClip(Flipped(item.Clip));
        if (item.Background.a > 0)
            batch.AddQuads(QuadOf(Flipped(item.Area), {}, item.Background, {}), nullptr);
        if (!item.Text.empty() && item.TextStyle.FontSize > 0) DrawText(batch, item);
    }
    // Whatever is added to the batch next must not be cut to the last item's clip.
    batch.SetClip(std::nullopt);
}

}  // namespace platform
