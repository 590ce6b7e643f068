#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/UiRect.h"

namespace Game {

// Scales its object, once, by the size of its own rectangle.
class AutoFitMask : public platform::Component {
protected:
    void OnStart() override { Object().SetLocalScale({platform::UiRect::Of(Object()).Size(), 1}); }
};

}  // namespace Game
