#pragma once

#include "platform/scene/Component.h"

namespace platform {
class UiRect;
}

namespace Game {

// Moves one edge of its rectangle, once, out of the part of the screen that a notch hides.
class SafeAreaAdapter : public platform::Component {
public:
    static void Adapt(const platform::Ref<platform::UiRect>& rect);

protected:
    void OnStart() override;
};

}  // namespace Game
