/*
 * Indexes the rows by level through pointers, so they must stay in place after `Init`, and records
 * the highest level.
 */
#include "Scripts/Config/Custom/tower_game_towerAsset.h"

#include <algorithm>

namespace cfg {

void tower_game_towerAsset::Init() {
    for (const tower_game_towerProperty& row : DataList()) {
        m_dict[row.Level] = &row;
        MaxLevel = std::max(MaxLevel, row.Level);
    }
}

const tower_game_towerProperty* tower_game_towerAsset::GetProByLevel(int level) const {
    const auto found = m_dict.find(level);
    return found == m_dict.end() ? nullptr : found->second;
}

}  // namespace cfg
