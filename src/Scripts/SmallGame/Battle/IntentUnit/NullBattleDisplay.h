#pragma once

#include <memory>
#include <string>

#include "Scripts/SmallGame/Battle/IntentUnit/IBattleDisplay.h"

namespace SmallGame {

// The display of a battle without a screen. A tower stands at its unit's `localPos` and sees every other one;
// camps and levels are written into the units, and nothing is shown.
class NullBattleDisplay : public IBattleDisplay {
public:
    bool IsTower(int unitId) const override { return unitId > 0 && unitId <= kLastTowerKind; }
    platform::Vec3 GetTowerCenterPos(const std::shared_ptr<UnitData>& unit) override;

    bool IsOriginCanLink(const std::string& startTowerID, const std::string& endTowerID) override;
    // Sight alone decides: the road rules keep a tower within its limit themselves.
    bool IsCanLink(const std::string& startTowerID, const std::string& endTowerID) override;

    void ChangeTowerCamp(const std::shared_ptr<UnitData>& tower, int campId) override;
    void ChangeTowerLevel(const std::shared_ptr<UnitData>& tower, int level) override;

    void DestroySoldierImmediate(const std::shared_ptr<SoldierInfo>& /*soldier*/) override {}
    void DestroySoldierByAni(const std::shared_ptr<SoldierInfo>& /*soldier*/,
                             const std::string& /*aniName*/) override {}

private:
    static constexpr int kLastTowerKind = 100;
};

}  // namespace SmallGame
