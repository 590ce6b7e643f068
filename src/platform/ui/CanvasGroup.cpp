/*
 * Passes a group's fade and pointer setting on through the UI state.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

namespace platform {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field("Alpha", &CanvasGroup::m_alpha).Field("TakesPointer", &CanvasGroup::TakesPointer);
}

void CanvasGroup::SetAlpha(float alpha) {
    m_alpha = std::clamp(alpha, 0.0f, 1.0f);
}

void CanvasGroup::Apply(UiState& state) const {
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
    state.Tint.a *= m_alpha;
    // Once an outer group has turned the pointer off, an inner one cannot turn it on again.
    state.TakesPointer &= TakesPointer;
}

}  // namespace platform
