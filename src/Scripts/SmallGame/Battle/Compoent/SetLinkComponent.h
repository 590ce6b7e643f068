#pragma once

#include <string>

#include "Scripts/SmallGame/Battle/Compoent/GameComponent.h"

namespace SmallGame {

enum class SetLinkType { LinkTo, Break };

// A request to lay or break the road from tower P to tower ToP, if camp Flag owns P (0 for any camp).
struct SetLinkComponent final : GameComponent<ComponentType::SetLink> {
    std::string P;
    SetLinkType Control = SetLinkType::LinkTo;
    std::string ToP;
    int Flag = 0;

    void Clear() override {
        Flag = 0;
        P.clear();
        ToP.clear();
    }
};

using ISetLinkComponent = const SetLinkComponent;

}  // namespace SmallGame
