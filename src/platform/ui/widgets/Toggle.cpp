/*
 * Keeps an on/off state, switches two views to match and then tells listeners. Setting the present
 * value again raises nothing, so a listener may safely echo the value back.
 */
#include "platform/ui/widgets/Toggle.h"

namespace platform {

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Base<Control>()
        .Field("IsOn", &Toggle::m_isOn)
        .Field("OnView", &Toggle::m_onView)
        .Field("OffView", &Toggle::m_offView);
}

void Toggle::SetIsOn(bool isOn) {
    if (isOn == m_isOn) return;
    m_isOn = isOn;
    ShowState();
    ValueChanged.Raise(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (Interactable) SetIsOn(!m_isOn);
}

void Toggle::ShowState() {
    if (m_onView) m_onView->SetActive(m_isOn);
    if (m_offView) m_offView->SetActive(!m_isOn);
}

}  // namespace platform
