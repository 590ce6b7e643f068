/*
 * Turns a pointer position along the track into a value and shows it by moving the fill's right
 * anchor. Listeners hear of a change after the fill has moved.
 */
#include "platform/ui/widgets/Slider.h"

#include <algorithm>

#include "platform/ui/UiRect.h"

namespace platform {

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Base<Control>().Field("Value", &Slider::m_value).Field("Fill", &Slider::m_fill);
}

void Slider::SetValue(float value) {
    value = value > 0 ? std::min(value, 1.0f) : 0;
    if (value == m_value) return;
    m_value = value;
    ShowValue();
    ValueChanged.Raise(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!Interactable) return;
    const Ref<UiRect> track = GetComponent<UiRect>();
    // A track that starts at -100 and is 200 wide gives 0.75 for a press at 50.
    SetValue((track->ScreenToLocal(event.Position).x - track->LocalRect().x) / track->Size().x);
}

void Slider::ShowValue() {
    if (m_fill) m_fill->SetAnchorMax({m_value, m_fill->AnchorMax().y});
}

}  // namespace platform
