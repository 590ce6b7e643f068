#pragma once

#include <optional>

#include "Scripts/SmallGame/Battle/IntentUnit/TowerOrderUnit.h"

// The simulation's reports of roads laid and broken, from which alone the display draws roads.

namespace SmallGame::OutputOrder {

constexpr const char* TowerLink = "output_link";
constexpr const char* TowerBreak = "output_break";

// Takes the oldest report, if one is left.
std::optional<TowerOrder> GetCurOrder();

}  // namespace SmallGame::OutputOrder
