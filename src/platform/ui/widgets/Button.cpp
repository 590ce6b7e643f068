/*
 * Shows a button's state by tinting and shrinking what is drawn, and passes clicks on only while
 * it is interactable.
 */
#include "platform/ui/widgets/Button.h"

#include "platform/ui/UiRect.h"

namespace platform {
namespace {

constexpr float kPressedScale = 0.94f;
constexpr Color kPressedTint{0.9f, 0.9f, 0.9f, 1};
constexpr Color kDisabledTint{0.85f, 0.85f, 0.85f, 1};

}  // namespace

void Button::Apply(UiState& state) const {
    if (!Interactable) state.Tint = state.Tint * kDisabledTint;
    // Being pressed requires being interactable, so the two tints never combine.
    if (!IsPressed()) return;
    state.Tint = state.Tint * kPressedTint;
    state.Shown = state.Shown.ScaledAbout(UiRect::Of(Object()).Center(), kPressedScale);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (Interactable) Clicked.Raise();
}

}  // namespace platform
