#pragma once

#include "Scripts/Config/Gen/Rows/tower_game_levelProperty.h"
#include "Scripts/Config/Gen/Table.h"

namespace cfg {

// The level table.
class tower_game_levelAsset : public Table<tower_game_levelProperty> {
public:
    using Table::Table;

    int MaxLevel = 0;

    // Decodes the layout of every row.
    void Init();
};

}  // namespace cfg
