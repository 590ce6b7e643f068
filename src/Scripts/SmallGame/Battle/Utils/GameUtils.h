#pragma once

#include <string>

namespace SmallGame {
class GameContex;
class GameEntity;
}  // namespace SmallGame

// The road orders of the current battle, and small tests on towers.

namespace SmallGame::GameUtils {

// Orders that act only while camp `flag` owns p1; 0 for any camp.
void SetLink(int flag, const std::string& p1, const std::string& p2);
void SetBreak(int flag, const std::string& p1, const std::string& p2);

// Reports to the display.
void SendRenderLink(const std::string& p1, const std::string& p2);
void SendRenderBreak(const std::string& p1, const std::string& p2);

// The id of the road between two towers, the same in both directions.
std::string GetLineUID(const std::string& sp, const std::string& dp);
GameEntity& CreateLine(GameContex& contex, const std::string& sp, const std::string& dp);

bool IsTower(const GameEntity& entity);
bool IsSameFlag(const GameEntity& g1, const GameEntity& g2);
// Whether the entity has room for another road and neither end is frozen.
bool IsCanLink(const GameEntity& entity, const GameEntity& target);

}  // namespace SmallGame::GameUtils
