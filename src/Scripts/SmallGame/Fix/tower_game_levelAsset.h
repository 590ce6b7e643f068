#pragma once

#include <memory>

#include "Scripts/SmallGame/Fix/LevelData.h"
#include "Scripts/SmallGame/Fix/TemplateAsset.h"
#include "Scripts/SmallGame/Fix/tower_game_data.h"

// One level of the asset-form level table, with its units spelt out rather than held as a layout text.
struct tower_game_levelProperty : BaseAssetProperty {
    int width = 0;
    int height = 0;
    int towerNum = 0;
    platform::Array<tower_game_data> datas;

    static void Describe(platform::TypeBuilder<tower_game_levelProperty>& type) {
        using R = tower_game_levelProperty;
        type.Base<BaseAssetProperty>()
            .Field("width", &R::width)
            .Field("height", &R::height)
            .Field("towerNum", &R::towerNum)
            .Field("datas", &R::datas);
    }

    static std::shared_ptr<SmallGame::LevelData> CopyTo(const tower_game_levelProperty& config) {
        return tower_game_data::CopyTo(config.datas);
    }
};

// The level table in asset form. The game's own levels come from the JSON table of the same name in `cfg`.
class tower_game_levelAsset : public TemplateAsset<tower_game_levelAsset, tower_game_levelProperty> {};
