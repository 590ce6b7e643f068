#pragma once

#include <string>

#include "Scripts/Config/Gen/Row.h"

namespace cfg {

// The definition of a skill.
struct tower_game_magic_typeProperty : Row<tower_game_magic_typeProperty, -2011432264> {
    int Id = 0;
    int TowerMagicId = 0;
    std::string TowerMagicName;
    std::string TowerMagicDesc;
    // A sprite under "Replace/Sprite/Skill/".
    std::string TowerMagicIcon;
    // A clip under "Sound/".
    std::string TowerMagicSoundEffect;
    std::string TowerMagicCharLine;
    int MagicUnlockBeauty = 0;
    // 1 is dragged onto a tower, 2 is cast at once.
    int TowerMagicType = 0;
    // The towers it reaches: 1 all, 2 the player's, 3 the opponents', 4 all but the player's.
    int TowerMagicRange = 0;

    static void Describe(platform::TypeBuilder<tower_game_magic_typeProperty>& type) {
        using R = tower_game_magic_typeProperty;
        type.Field("id", &R::Id)
            .Field("tower_magic_id", &R::TowerMagicId)
            .Field("tower_magic_name", &R::TowerMagicName)
            .Field("tower_magic_desc", &R::TowerMagicDesc)
            .Field("tower_magic_icon", &R::TowerMagicIcon)
            .Field("tower_magic_sound_effect", &R::TowerMagicSoundEffect)
            .Field("tower_magic_char_line", &R::TowerMagicCharLine)
            .Field("magic_unlock_beauty", &R::MagicUnlockBeauty)
            .Field("tower_magic_type", &R::TowerMagicType)
            .Field("tower_magic_range", &R::TowerMagicRange);
    }

    tower_game_magic_typeProperty() = default;
    explicit tower_game_magic_typeProperty(const platform::Json& node) { ReadFields(node, *this); }
    static tower_game_magic_typeProperty Deserializetower_game_magic_typeProperty(
        const platform::Json& node) {
        return tower_game_magic_typeProperty(node);
    }
};

}  // namespace cfg
