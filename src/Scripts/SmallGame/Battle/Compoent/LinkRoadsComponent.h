#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/SmallGame/Battle/Compoent/GameComponent.h"

namespace SmallGame {

// The uids of the towers that roads lead to, in the order the roads were laid.
using RoadList = std::vector<std::string>;

// The roads of a tower and how many it may hold. The list passes from each of these components to the next.
struct LinkRoadsComponent final : GameComponent<ComponentType::LinkRoads> {
    std::shared_ptr<RoadList> CurRoads = std::make_shared<RoadList>();
    int MaxCount = 0;

    int CurCount() const { return static_cast<int>(CurRoads->size()); }
    bool IsCanLink() const { return CurCount() < MaxCount; }
    bool LeadsTo(const std::string& uid) const {
        return std::ranges::find(*CurRoads, uid) != CurRoads->end();
    }
};

using ILinkRoadsComponent = const LinkRoadsComponent;

}  // namespace SmallGame
