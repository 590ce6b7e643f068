#pragma once

#include <vector>

#include "Scripts/Config/Gen/Row.h"

namespace cfg {

// One level of a skill.
struct tower_game_magic_levelProperty : Row<tower_game_magic_levelProperty, -202537200> {
    int Id = 0;
    int TowerMagicId = 0;
    int TowerMagicLevel = 0;
    // The effect and the cool-down, in seconds.
    float TowerMagicTime = 0;
    float TowerMagicCd = 0;
    // Levels for the two level skills, ten-thousandths for speed and defence.
    std::vector<float> TowerMagicEffect;
    // The price of this level.
    int TowerMagicGold = 0;

    static void Describe(platform::TypeBuilder<tower_game_magic_levelProperty>& type) {
        using R = tower_game_magic_levelProperty;
        type.Field("id", &R::Id)
            .Field("tower_magic_id", &R::TowerMagicId)
            .Field("tower_magic_level", &R::TowerMagicLevel)
            .Field("tower_magic_time", &R::TowerMagicTime)
            .Field("tower_magic_cd", &R::TowerMagicCd)
            .Field("tower_magic_effect", &R::TowerMagicEffect)
            .Field("tower_magic_gold", &R::TowerMagicGold);
    }

    tower_game_magic_levelProperty() = default;
    explicit tower_game_magic_levelProperty(const platform::Json& node) { ReadFields(node, *this); }
    static tower_game_magic_levelProperty Deserializetower_game_magic_levelProperty(
        const platform::Json& node) {
        return tower_game_magic_levelProperty(node);
    }
};

}  // namespace cfg
