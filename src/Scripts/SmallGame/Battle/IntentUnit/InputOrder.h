#pragma once

#include <string>

// The player's road orders. They act in the next tick, whichever camp owns the start tower.

namespace SmallGame::InputOrder {

constexpr const char* TowerLink = "tower_link";
constexpr const char* TowerBreak = "tower_break";

void Link(const std::string& p1, const std::string& p2);
void Break(const std::string& p1, const std::string& p2);

}  // namespace SmallGame::InputOrder
