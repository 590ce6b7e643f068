#pragma once

#include <string>

#include "Scripts/Config/Gen/Row.h"

namespace cfg {

// One kind of tower and the soldiers it makes; the id is the unit kind.
struct tower_game_soldierProperty : Row<tower_game_soldierProperty, -1354448224> {
    int Id = 0;
    std::string SoldierName;
    int SoldierType = 0;
    // Hundredths of a world unit a tick.
    float SoldierSpeed = 0;
    // The experience a soldier gives to a friendly tower, and takes from another.
    int SoldierReplenishPower = 0;
    int SoldierSiegePower = 0;
    // Attack and health in a duel.
    int SoldierPower = 0;
    int SoldierBlood = 0;
    // The percentage of a siege hit that the tower takes, so less is stronger.
    int SoldierDefencePower = 0;
    // The percentage of the level's line factor that the tower makes in soldiers a second.
    int SoldierCreatePower = 0;
    std::string UiBg;
    std::string TowerModel;
    std::string SoldierModel;

    static void Describe(platform::TypeBuilder<tower_game_soldierProperty>& type) {
        using R = tower_game_soldierProperty;
        type.Field("id", &R::Id)
            .Field("soldier_name", &R::SoldierName)
            .Field("soldier_type", &R::SoldierType)
            .Field("soldier_speed", &R::SoldierSpeed)
            .Field("soldier_replenish_power", &R::SoldierReplenishPower)
            .Field("soldier_siege_power", &R::SoldierSiegePower)
            .Field("soldier_power", &R::SoldierPower)
            .Field("soldier_blood", &R::SoldierBlood)
            .Field("soldier_defence_power", &R::SoldierDefencePower)
            .Field("soldier_create_power", &R::SoldierCreatePower)
            .Field("ui_bg", &R::UiBg)
            .Field("tower_model", &R::TowerModel)
            .Field("soldier_model", &R::SoldierModel);
    }

    tower_game_soldierProperty() = default;
    explicit tower_game_soldierProperty(const platform::Json& node) { ReadFields(node, *this); }
    static tower_game_soldierProperty Deserializetower_game_soldierProperty(const platform::Json& node) {
        return tower_game_soldierProperty(node);
    }
};

}  // namespace cfg
