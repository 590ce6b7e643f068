#pragma once

#include "platform/scene/SceneObject.h"

namespace SmallGame {

// The place for an entry of the battle's help, which has no content.
class HelpItem {
public:
    void SetInfo(const platform::Ref<platform::SceneObject>& /*hideParent*/) {}
};

}  // namespace SmallGame
