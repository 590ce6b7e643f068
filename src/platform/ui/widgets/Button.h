#pragma once

#include "platform/core/Event.h"
#include "platform/ui/UiEffect.h"
#include "platform/ui/widgets/Control.h"

namespace platform {

// Makes its object's rectangle clickable. The object and all under it sink a little while pressed, and are
// dimmed while the button is not interactable.
class Button : public Control, public UiEffect {
public:
    Event<> Clicked;

    bool IsPressed() const { return Interactable && m_isHeld && m_isUnderPointer; }

    void Apply(UiState& state) const override;

    void OnPointerEnter(const PointerEvent&) override { m_isUnderPointer = true; }
    void OnPointerExit(const PointerEvent&) override { m_isUnderPointer = false; }
    void OnPointerDown(const PointerEvent&) override { m_isHeld = m_isUnderPointer = true; }
    void OnPointerUp(const PointerEvent&) override { m_isHeld = false; }
    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnDisable() override { m_isHeld = false; }

private:
    bool m_isHeld = false;
    bool m_isUnderPointer = false;
};

}  // namespace platform
