#pragma once

#include <memory>

#include "Scripts/SmallGame/Display/Records/LineInfo.h"
#include "Scripts/SmallGame/Display/Records/UnitInfo.h"

namespace SmallGame {

// The streak behind a finger that swipes over open ground.
struct FingerTrailInfo : ObjE::Implements<RealTime::IPosEntity, ITransEntity> {
    int infoID() const override { return UnitID::FingerTrail; }
};

// The state of the pointer. A world takes touch input while it holds one of these.
struct FingerData {
    // A press has begun and has not been released.
    bool isClick = false;
    // The press began over the UI and is ignored.
    bool isUI = false;
    bool isOnDrag = false;
    // Null in a drag that did not begin on one of the player's towers.
    std::shared_ptr<UnitInfo> startTower;
    // The tower that the drag line has snapped to.
    std::shared_ptr<UnitInfo> endTower;
    std::shared_ptr<LineInfo> dragLine;
    std::shared_ptr<FingerTrailInfo> dragTrail;
    platform::Vec2 startClickScreenPos;
    // Unscaled seconds after which a press that has not moved becomes a drag.
    float clickCheckTime = 0.3f;
    float pressTime = 0;
};

// The world's tap selection.
struct FingerClickData {
    std::shared_ptr<UnitInfo> clickTower;
};

}  // namespace SmallGame
