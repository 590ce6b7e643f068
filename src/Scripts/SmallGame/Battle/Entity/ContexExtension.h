#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "Scripts/SmallGame/Battle/Entity/GameContex.h"
#include "Scripts/SmallGame/Battle/Entity/IContexHelp.h"

// The five indexes of a battle context and their lookups. The sets are live: a caller that changes the keyed
// component while it walks one walks its Snapshot().

namespace SmallGame::ContexExtension {

constexpr std::string_view UIDEntityIndex = "UIDEntityIndex";
constexpr std::string_view RoadIDEntityIndex = "RoadIDEntityIndex";
constexpr std::string_view FlagEntityIndex = "FlagEntityIndex";
constexpr std::string_view GameTypeIndex = "GameTypeIndex";
constexpr std::string_view BuffTargetIndex = "BuffTargetIndex";

// The context must not hold entities yet.
void InitContexEntityIndex(IContexHelp& help);

GameEntity* GetCurUIDEntity(GameContex& contex, const std::string& uid);
bool HasCurUIDEntity(GameContex& contex, const std::string& uid);

const GameEntitySet& GetCurRoadEntity(GameContex& contex, const std::string& roadId);
// The soldiers of every road that has been walked, a set for each road.
const std::deque<GameEntitySet>& GetAllRoadEntity(GameContex& contex);

// A camp's towers, its soldiers and its controller.
const GameEntitySet& GetCurFlagEntity(GameContex& contex, int flagType);
const GameEntitySet& GetCurGameTypeEntity(GameContex& contex, SmallGameType gt);
const GameEntitySet& GetCurBuffSameTarget(GameContex& contex, const std::string& target);

}  // namespace SmallGame::ContexExtension
