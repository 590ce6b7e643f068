#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace SmallGame {

struct SoldierInfo;
struct UnitData;

// All that the simulation knows of the display. The calls come in the middle of a tick, so they must not
// start or tear down a battle.
class IBattleDisplay : public platform::Tracked {
public:
    virtual bool IsTower(int unitId) const = 0;
    virtual platform::Vec3 GetTowerCenterPos(const std::shared_ptr<UnitData>& unit) = 0;

    // Whether the start tower sees the end tower, whatever roads there are.
    virtual bool IsOriginCanLink(const std::string& startTowerID, const std::string& endTowerID) = 0;
    // Whether it sees it, may take one more road, and shows none to it yet.
    virtual bool IsCanLink(const std::string& startTowerID, const std::string& endTowerID) = 0;

    // Both write the value into the unit, and are also called when it has not changed.
    virtual void ChangeTowerCamp(const std::shared_ptr<UnitData>& tower, int campId) = 0;
    virtual void ChangeTowerLevel(const std::shared_ptr<UnitData>& tower, int level) = 0;

    virtual void DestroySoldierImmediate(const std::shared_ptr<SoldierInfo>& soldier) = 0;
    virtual void DestroySoldierByAni(const std::shared_ptr<SoldierInfo>& soldier,
                                     const std::string& aniName) = 0;
};

}  // namespace SmallGame
