#pragma once

#include <string>
#include <unordered_map>

#include "Scripts/Config/Gen/Rows/tower_game_magic_levelProperty.h"
#include "Scripts/Config/Gen/Rows/tower_game_magic_typeProperty.h"
#include "Scripts/Config/Gen/Table.h"

namespace cfg {

// The skill level table, searchable by skill and level.
class tower_game_magic_levelAsset : public Table<tower_game_magic_levelProperty> {
public:
    using Table::Table;

    void Init();

    // 0 for an unknown skill, and before `Init`.
    int GetMaxLevel(int skillId) const;
    // Null for a level without a row; of two rows the first.
    const tower_game_magic_levelProperty* GetLevelPro(int skillId, int level) const;
    // The skill's description with its duration at that level, in rich text. A skill that is still locked
    // is described at level 1, and a level without a row by the empty text.
    std::string GetSkillDesc(const tower_game_magic_typeProperty& config, int level) const;

private:
    std::unordered_map<int, int> MaxLevelDict;
};

}  // namespace cfg
