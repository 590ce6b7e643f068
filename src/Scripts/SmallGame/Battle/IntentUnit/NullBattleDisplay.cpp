/*
 * Answers the simulation's questions from the units and ids alone, so that a battle can run with
 * no scene behind it.
 */
#include "Scripts/SmallGame/Battle/IntentUnit/NullBattleDisplay.h"

#include "Scripts/SmallGame/Fix/UnitData.h"

namespace SmallGame {

// The unit must not be null, here and in the two Change functions.
platform::Vec3 NullBattleDisplay::GetTowerCenterPos(const std::shared_ptr<UnitData>& unit) {
    return unit->localPos;
}

// Only the ids are compared, so an id that belongs to no tower passes too.
bool NullBattleDisplay::IsOriginCanLink(const std::string& startTowerID, const std::string& endTowerID) {
    return startTowerID != endTowerID;
}

bool NullBattleDisplay::IsCanLink(const std::string& startTowerID, const std::string& endTowerID) {
    return IsOriginCanLink(startTowerID, endTowerID);
}

void NullBattleDisplay::ChangeTowerCamp(const std::shared_ptr<UnitData>& tower, int campId) {
    tower->campID = campId;
}

void NullBattleDisplay::ChangeTowerLevel(const std::shared_ptr<UnitData>& tower, int level) {
    tower->level = level;
}

}  // namespace SmallGame
