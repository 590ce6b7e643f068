#pragma once

#include <memory>
#include <string>

#include "Scripts/Config/Gen/Row.h"
#include "Scripts/SmallGame/Fix/LevelData.h"
#include "Scripts/SmallGame/Fix/tower_game_data.h"

namespace cfg {

// One level.
struct tower_game_levelProperty : Row<tower_game_levelProperty, 1280700642> {
    // The decoded layout; empty until the table's `Init` has run.
    platform::Array<tower_game_data> datas;
    int Id = 0;
    // The layout, in the object serializer's text format.
    std::string Datas;
    int TowerNum = 0;
    int SelfNum = 0;

    static void Describe(platform::TypeBuilder<tower_game_levelProperty>& type) {
        using R = tower_game_levelProperty;
        type.Field("id", &R::Id)
            .Field("datas", &R::Datas)
            .Field("towerNum", &R::TowerNum)
            .Field("selfNum", &R::SelfNum);
    }

    tower_game_levelProperty() = default;
    explicit tower_game_levelProperty(const platform::Json& node) { ReadFields(node, *this); }
    static tower_game_levelProperty Deserializetower_game_levelProperty(const platform::Json& node) {
        return tower_game_levelProperty(node);
    }

    // New units for a battle to change.
    static std::shared_ptr<SmallGame::LevelData> CopyTo(const tower_game_levelProperty& config) {
        return tower_game_data::CopyTo(config.datas);
    }
};

}  // namespace cfg
