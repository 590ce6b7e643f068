/*
 * Keeps the screen's size, safe area and orientation in one runtime slot, starting from the
 * default size.
 */
#include "platform/render/Screen.h"

#include <algorithm>
#include <optional>

#include "platform/core/Runtime.h"

namespace platform {
namespace {

struct ScreenState {
    int Width = Screen::kDefaultWidth;
    int Height = Screen::kDefaultHeight;
    // Empty means the whole screen, worked out from the current size at each request.
    std::optional<Rect> SafeArea;
    ScreenOrientation Orientation = ScreenOrientation::Portrait;
};

ScreenState& State() {
    return Runtime::Slot<ScreenState>();
}

}  // namespace

int Screen::Width() {
    return State().Width;
}

int Screen::Height() {
    return State().Height;
}

Vec2 Screen::Size() {
    return Vec2(Width(), Height());
}

void Screen::SetSize(int width, int height) {
    ScreenState& state = State();
    // Zero and negative sizes become 1, so code that divides by a side never meets a zero set
    // here.
    state.Width = std::max(width, 1);
    state.Height = std::max(height, 1);
    state.SafeArea.reset();
}

Rect Screen::SafeArea() {
    return State().SafeArea.value_or(Rect{0, 0, Size().x, Size().y});
}

void Screen::SetSafeArea(const Rect& area) {
    State().SafeArea = area;
}

ScreenOrientation Screen::Orientation() {
    return State().Orientation;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    State().Orientation = orientation;
}

}  // namespace platform
