#pragma once

#include <memory>
#include <string>

#include "Scripts/SmallGame/Display/Records/ITransEntity.h"
#include "Scripts/SmallGame/Fix/UnitData.h"

namespace SmallGame {

// A level unit that stands in the scene: a tower, an obstacle or a decoration.
struct UnitInfo : ObjE::Implements<ITransEntity> {
    int infoID() const override { return info->unitID; }
    std::string ToString() const;

    std::shared_ptr<UnitData> info;
    // The roads that leave this tower on screen.
    int alreadyLineCount = 0;
};

// The id by which orders, the simulation and the scene all know a tower.
std::string TowerIdOf(const UnitData& tower);

}  // namespace SmallGame
