#pragma once

#include <map>

#include "Scripts/Config/Gen/Rows/tower_game_stage_summaryProperty.h"
#include "Scripts/Config/Gen/Table.h"

namespace cfg {

// The stage table, which `Init` groups by plan. The game plays no plans and does not call it, so there
// both maps stay empty.
class tower_game_stage_summaryAsset : public Table<tower_game_stage_summaryProperty> {
public:
    using Table::Table;

    // By plan, then by stage.
    std::map<int, std::map<int, const tower_game_stage_summaryProperty*>> dic;
    // The highest stage of each plan, at least 0.
    std::map<int, int> maxDic;

    void Init();
};

}  // namespace cfg
