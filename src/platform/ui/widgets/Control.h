#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"

namespace platform {

// The base of the widgets that the player operates. One that is not interactable still takes the pointer,
// but does nothing with it.
class Control : public Component, public PointerHandler {
public:
    static void Describe(TypeBuilder<Control>& type) { type.Field("Interactable", &Control::Interactable); }

    bool Interactable = true;
};

}  // namespace platform
