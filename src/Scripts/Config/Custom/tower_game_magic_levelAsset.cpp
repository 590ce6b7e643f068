/*
 * Records the highest level of each skill in one pass, and finds single levels by searching the
 * rows. `GetMaxLevel` depends on `Init`, while `GetLevelPro` and `GetSkillDesc` read the rows
 * directly and work without it.
 */
#include "Scripts/Config/Custom/tower_game_magic_levelAsset.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/core/text/NumberText.h"

namespace cfg {

void tower_game_magic_levelAsset::Init() {
    for (const tower_game_magic_levelProperty& row : DataList()) {
        // The rows may come in any order: levels 2, 5 and 3 of one skill leave 5.
        if (GetMaxLevel(row.TowerMagicId) < row.TowerMagicLevel)
            MaxLevelDict[row.TowerMagicId] = row.TowerMagicLevel;
    }
}

int tower_game_magic_levelAsset::GetMaxLevel(int skillId) const {
    const auto found = MaxLevelDict.find(skillId);
    return found == MaxLevelDict.end() ? 0 : found->second;
}

const tower_game_magic_levelProperty* tower_game_magic_levelAsset::GetLevelPro(int skillId, int level) const {
    for (const tower_game_magic_levelProperty& row : DataList()) {
        if (row.TowerMagicId == skillId && row.TowerMagicLevel == level) return &row;
    }
    return nullptr;
}

std::string tower_game_magic_levelAsset::GetSkillDesc(const tower_game_magic_typeProperty& config,
                                                      int level) const {
    const tower_game_magic_levelProperty* row = GetLevelPro(config.TowerMagicId, std::max(level, 1));
    if (!row) return {};
    // A time of 0 or less adds nothing. With a time of 5 the description is followed by 持续, a
    // coloured 5 and 秒.
    if (row->TowerMagicTime <= 0) return config.TowerMagicDesc;
    return fmt::format("{}持续<color=#F3F812>{}</color>秒", config.TowerMagicDesc,
                       platform::NumberText::Write(row->TowerMagicTime));
}

}  // namespace cfg
