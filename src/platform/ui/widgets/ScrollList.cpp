/*
 * Moves a content rectangle up and down behind a clipping window. Drags and the wheel change the
 * offset at once; a drag also builds up a speed, which OnLateUpdate spends as a glide once the
 * drag has ended. All movement goes through SetOffset, which keeps it within the ends.
 */
#include "platform/ui/widgets/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/UiRect.h"

namespace platform {
namespace {

constexpr float kUnitsPerNotch = 120;
// The share of its speed that a flung list keeps after a second.
constexpr float kGlide = 0.03f;
constexpr float kRestingSpeed = 10;
// How much one frame's movement counts towards the speed of a fling.
constexpr float kSpeedBlend = 0.4f;

}  // namespace

void ScrollList::Describe(TypeBuilder<ScrollList>& type) {
    type.Field("Content", &ScrollList::m_content);
}

float ScrollList::Offset() const {
    return m_content ? m_content->AnchoredPosition().y : 0;
}

void ScrollList::SetOffset(float offset) {
    if (!m_content) return;
    m_content->SetAnchoredPosition({m_content->AnchoredPosition().x, std::clamp(offset, 0.0f, MaxOffset())});
}

void ScrollList::Apply(UiState& state) const {
    const Rect window = state.Shown.Bounds(UiRect::Of(Object()));
    // Inside another clip, such as an outer list, what shows is the overlap of both.
    state.Clip = state.Clip ? state.Clip->Intersection(window) : window;
}

void ScrollList::OnDrag(const PointerEvent& event) {
    const Ref<UiRect> window = GetComponent<UiRect>();
    // Both points are converted, so the distance is in the window's own units whatever its scale
    // on screen.
    const float distance =
        window->ScreenToLocal(event.Position).y - window->ScreenToLocal(event.Position - event.Delta).y;
    m_isDragged = true;
    // A frame without time would divide by zero. From rest, 10 units in 0.02 seconds is 500 a
    // second, of which 200 is taken on.
    if (Time::UnscaledDelta() > 0)
        m_speed = std::lerp(m_speed, distance / Time::UnscaledDelta(), kSpeedBlend);
    SetOffset(Offset() + distance);
}

void ScrollList::OnWheel(float notches) {
    m_speed = 0;
    SetOffset(Offset() - notches * kUnitsPerNotch);
}

void ScrollList::OnDisable() {
    // A list switched off during a drag would otherwise still count as dragged and never glide.
    m_isDragged = false;
    m_speed = 0;
}

// Also pulls the content back when it has become shorter.
void ScrollList::OnLateUpdate() {
    if (m_isDragged) return;
    if (Input::PointerWentDown() || std::abs(m_speed) < kRestingSpeed) m_speed = 0;
    SetOffset(Offset() + m_speed * Time::UnscaledDelta());
    // The power makes the slowing independent of the frame rate: half a second leaves about 17
    // percent.
    m_speed *= std::pow(kGlide, Time::UnscaledDelta());
}

float ScrollList::MaxOffset() const {
    return m_content ? std::max(m_content->Size().y - UiRect::Of(Object()).height, 0.0f) : 0;
}

}  // namespace platform
