#pragma once

#include "Scripts/Config/Gen/Row.h"

namespace cfg {

// What a tower can do at one level.
struct tower_game_towerProperty : Row<tower_game_towerProperty, 467527527> {
    int Id = 0;
    int Level = 0;
    // The experience that fills this level.
    int TowerExp = 0;
    // The number of roads it can feed.
    int TowerLine = 0;
    // The line factors: its production over all roads when it has one, two and three.
    float TowerSinglelineNum = 0;
    float TowerDoublelineNum = 0;
    float TowerTriplelineNum = 0;
    // Experience a second while it feeds no road.
    float TowerLevelupSpeed = 0;

    static void Describe(platform::TypeBuilder<tower_game_towerProperty>& type) {
        using R = tower_game_towerProperty;
        type.Field("id", &R::Id)
            .Field("level", &R::Level)
            .Field("tower_exp", &R::TowerExp)
            .Field("tower_line", &R::TowerLine)
            .Field("tower_singleline_num", &R::TowerSinglelineNum)
            .Field("tower_doubleline_num", &R::TowerDoublelineNum)
            .Field("tower_tripleline_num", &R::TowerTriplelineNum)
            .Field("tower_levelup_speed", &R::TowerLevelupSpeed);
    }

    tower_game_towerProperty() = default;
    explicit tower_game_towerProperty(const platform::Json& node) { ReadFields(node, *this); }
    static tower_game_towerProperty Deserializetower_game_towerProperty(const platform::Json& node) {
        return tower_game_towerProperty(node);
    }
};

}  // namespace cfg
