#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/UiEffect.h"

namespace platform {

// Lets an object swell and fade into view whenever it is switched on. Only the picture moves: the object
// is in its place, and takes the pointer there, from the first frame. What pops in answers what the player
// did or watched, even when their hands were still, so while it swells it counts as play on screen.
class PopIn : public Component, public UiEffect {
public:
    void Apply(UiState& state) const override;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    double m_shownAt = 0;
};

}  // namespace platform
