#pragma once

#include "Scripts/SmallGame/Battle/Entity/GameEntity.h"
#include "Scripts/SmallGame/Battle/Entity/GameInfo.h"

// The way from an entity to its side record, for code that has no context at hand.

namespace SmallGame::EntityExtension {

// For an entity without a context, logs an error and gives a new blank record that no later call returns.
GameInfo& GetInfo(const GameEntity& e);

void ClearGameInfo(const GameEntity& e);

}  // namespace SmallGame::EntityExtension
