#pragma once

#include <unordered_map>

#include "Scripts/Config/Gen/Rows/tower_game_towerProperty.h"
#include "Scripts/Config/Gen/Table.h"

namespace cfg {

// The tower table, which `Init` makes searchable by tower level.
class tower_game_towerAsset : public Table<tower_game_towerProperty> {
public:
    using Table::Table;

    int MaxLevel = 0;

    void Init();

    // Null for a level without a row; of two rows the later one.
    const tower_game_towerProperty* GetProByLevel(int level) const;

private:
    std::unordered_map<int, const tower_game_towerProperty*> m_dict;
};

}  // namespace cfg
