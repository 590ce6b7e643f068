#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/UiEffect.h"

namespace platform {

// Fades an object with all under it, or lets the pointer pass through all of it.
class CanvasGroup : public Component, public UiEffect {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    bool TakesPointer = true;

    float Alpha() const { return m_alpha; }
    // Clamped to the range from 0 to 1.
    void SetAlpha(float alpha);

    void Apply(UiState& state) const override;

private:
    float m_alpha = 1;
};

}  // namespace platform
