/*
 * Scales and fades the drawn state for a short time after OnEnable notes the moment; later the
 * state passes through unchanged.
 */
#include "platform/ui/widgets/PopIn.h"

#include <cmath>

#include "platform/animation/Tween.h"
#include "platform/core/Time.h"
#include "platform/render/PlayOnScreen.h"
#include "platform/ui/UiRect.h"

namespace platform {
namespace {

constexpr double kSeconds = 0.16;
constexpr float kStartScale = 0.85f;

}  // namespace

void PopIn::Apply(UiState& state) const {
    const double progress = (Time::Unscaled() - m_shownAt) / kSeconds;
    if (progress >= 1) return;
    // Halfway, at 0.08 seconds, a quadratic ease-out gives 0.75, so the scale is 0.85 + 0.15 *
    // 0.75 = 0.9625.
    const float way = Eased(Ease::OutQuad, static_cast<float>(progress));
    state.Tint.a *= way;
    state.Shown = state.Shown.ScaledAbout(UiRect::Of(Object()).Center(), std::lerp(kStartScale, 1.0f, way));
}

void PopIn::OnUpdate() {
    if (Time::Unscaled() - m_shownAt < kSeconds) PlayOnScreen::NoteFrame();
}

void PopIn::OnEnable() {
    m_shownAt = Time::Unscaled();
}

}  // namespace platform
