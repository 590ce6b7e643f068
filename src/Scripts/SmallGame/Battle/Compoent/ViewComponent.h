#pragma once

#include <memory>

#include "Scripts/SmallGame/Battle/Compoent/GameComponent.h"

namespace SmallGame {

struct SoldierInfo;

// The display's record of a soldier.
struct ViewComponent final : GameComponent<ComponentType::View> {
    std::shared_ptr<SoldierInfo> View;

    void Clear() override { View.reset(); }
};

using IViewComponent = const ViewComponent;

}  // namespace SmallGame
