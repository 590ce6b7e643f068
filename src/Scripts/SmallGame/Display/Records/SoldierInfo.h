#pragma once

#include <memory>

#include "Scripts/SmallGame/Display/Records/ITransEntity.h"
#include "Scripts/SmallGame/Display/Records/UnitID.h"
#include "Scripts/SmallGame/Fix/UnitData.h"

namespace SmallGame {

// The view of a marching soldier.
struct SoldierInfo : ObjE::Implements<RealTime::IPosEntity, ITransEntity> {
    int infoID() const override { return UnitID::Soldier; }

    int camp = 0;
    std::shared_ptr<UnitData> createTower;
    // Null when the soldier marches to no tower of the scene.
    std::shared_ptr<UnitData> targetTower;
};

// A fallen soldier sinking into the ground. It has taken over the object of its view.
struct SoldierDieData : ObjE::Implements<RealTime::ILineMoveEntity, RealTime::IPosEntity, ITransEntity> {
    int infoID() const override { return UnitID::Soldier; }

    std::shared_ptr<SoldierInfo> info;
};

}  // namespace SmallGame
