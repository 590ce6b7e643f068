#pragma once

#include "platform/core/Event.h"
#include "platform/ui/widgets/Control.h"

namespace platform {

// A switch that a click turns over. It shows the object named by "OnView" while it is on, and the one named
// by "OffView" while it is off; either may be left out.
class Toggle : public Control {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    // Raised by every change, whether the player or the code made it.
    Event<bool> ValueChanged;

    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool isOn);

    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnWake() override { ShowState(); }

private:
    void ShowState();

    bool m_isOn = false;
    Ref<SceneObject> m_onView;
    Ref<SceneObject> m_offView;
};

}  // namespace platform
