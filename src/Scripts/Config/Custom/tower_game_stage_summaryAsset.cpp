/*
 * Indexes the rows by plan and stage through pointers; a repeated pair keeps the later row.
 */
#include "Scripts/Config/Custom/tower_game_stage_summaryAsset.h"

#include <algorithm>

namespace cfg {

void tower_game_stage_summaryAsset::Init() {
    for (const tower_game_stage_summaryProperty& row : DataList()) {
        dic[row.Plan][row.Stage] = &row;
        int& highest = maxDic[row.Plan];
        highest = std::max(highest, row.Stage);
    }
}

}  // namespace cfg
