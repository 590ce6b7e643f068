#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiEffect.h"

namespace platform {

class UiRect;

// A window onto a taller child, which is dragged, flung or wheeled up and down and is clipped to the
// rectangle. The child is named by "Content" and hangs by its top edge from the top:
//
//     "UiRect": { "Anchor": "StretchTop", "Pivot": [0.5, 1] }, "ColumnLayout": { "FitsHeight": true }
class ScrollList : public Component, public PointerHandler, public UiEffect {
public:
    static void Describe(TypeBuilder<ScrollList>& type);

    // How much of the content lies above the window, in UI units.
    float Offset() const;
    // Stops at either end.
    void SetOffset(float offset);

    void Apply(UiState& state) const override;

    bool WantsDrag() const override { return MaxOffset() > 0; }
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { m_isDragged = false; }
    void OnWheel(float notches) override;

protected:
    void OnDisable() override;

private:
    void OnLateUpdate() override;
    float MaxOffset() const;

    Ref<UiRect> m_content;
    float m_speed = 0;
    bool m_isDragged = false;
};

}  // namespace platform
