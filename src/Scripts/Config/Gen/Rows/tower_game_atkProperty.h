/*
 * Binds one JSON row to seven floats: the constructor hands the node to `ReadFields`, which fills
 * the members that `Describe` ties to keys.
 */
#pragma once

#include "Scripts/Config/Gen/Row.h"

namespace cfg {

// The attack factors of one unit kind against each kind; the sixth also serves for any other.
struct tower_game_atkProperty : Row<tower_game_atkProperty, 2121286198> {
    // A float, unlike the integer ids of the other row types, so `Table` takes float as its map
    // key and finds a row by exact equality. Whole numbers up to 16777216 are held exactly.
    float Id = 0;
    float SoldierAtk1 = 0;
    float SoldierAtk2 = 0;
    float SoldierAtk3 = 0;
    float SoldierAtk4 = 0;
    float SoldierAtk5 = 0;
    float SoldierAtk6 = 0;

    static void Describe(platform::TypeBuilder<tower_game_atkProperty>& type) {
        using R = tower_game_atkProperty;
        type.Field("id", &R::Id)
            .Field("soldier_atk_1", &R::SoldierAtk1)
            .Field("soldier_atk_2", &R::SoldierAtk2)
            .Field("soldier_atk_3", &R::SoldierAtk3)
            .Field("soldier_atk_4", &R::SoldierAtk4)
            .Field("soldier_atk_5", &R::SoldierAtk5)
            .Field("soldier_atk_6", &R::SoldierAtk6);
    }

    tower_game_atkProperty() = default;
    explicit tower_game_atkProperty(const platform::Json& node) { ReadFields(node, *this); }
    static tower_game_atkProperty Deserializetower_game_atkProperty(const platform::Json& node) {
        return tower_game_atkProperty(node);
    }
};

}  // namespace cfg
