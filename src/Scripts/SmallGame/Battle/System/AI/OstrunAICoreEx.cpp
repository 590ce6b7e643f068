/*
 * Supplies the factor by which the base core multiplies each road's value; planning and orders
 * stay in the base.
 */
#include "Scripts/SmallGame/Battle/System/AI/OstrunAICoreEx.h"

#include "Scripts/SmallGame/Battle/Utils/GameUtils.h"
#include "Scripts/SmallGame/Battle/Utils/TowerUtils.h"

namespace SmallGame {

// A top-level own target with two roads gets 1.6 from a top-level tower, offsetting part of the
// base's low value for such targets. A neutral target of level 10 gets 1.04.
float OstrunAICoreEx::GetRoadBias(GameContex& contex, const GameEntity& tower,
                                  const GameEntity& target) const {
    const bool isAtTop = TowerUtils::IsTopLevel(contex, tower);
    if (GameUtils::IsSameFlag(tower, target)) {
        const bool isRelay = isAtTop && TowerUtils::IsTopLevel(contex, target);
        return isRelay ? static_cast<float>(TowerUtils::GetRoadCount(target)) * 0.3f + 1 : 1;
    }
    if (target.FlagCom()->FlagType == kNeutralCamp)
        return 1.05f - 0.001f * static_cast<float>(target.LevelCom()->Level);
    return isAtTop ? 1.1f : 1;
}

}  // namespace SmallGame
