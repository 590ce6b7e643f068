#pragma once

#include "platform/core/Event.h"
#include "platform/ui/widgets/Control.h"

namespace platform {

class UiRect;

// A value from 0 to 1, shown by how much of its parent's width the rectangle named by "Fill" covers. The
// player can press or drag it; one that is not interactable is a progress bar.
class Slider : public Control {
public:
    static void Describe(TypeBuilder<Slider>& type);

    Event<float> ValueChanged;

    float Value() const { return m_value; }
    // Clamped; not-a-number counts as 0.
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    bool WantsDrag() const override { return Interactable; }
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnWake() override { ShowValue(); }

private:
    void ShowValue();

    float m_value = 0;
    Ref<UiRect> m_fill;
};

}  // namespace platform
