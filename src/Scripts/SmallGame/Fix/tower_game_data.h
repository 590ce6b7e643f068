#pragma once

#include <memory>
#include <span>
#include <string>

#include "Scripts/SmallGame/Fix/LevelData.h"
#include "Scripts/SmallGame/Fix/UnitData.h"
#include "platform/core/Math.h"
#include "platform/core/types/TypeOf.h"

// A level unit as a layout text stores it. A battle changes its units, so it gets copies: `UnitData`.
struct tower_game_data {
    int ID = 0;
    int unitID = 0;
    int campID = 0;
    int level = 0;
    platform::Vec3 cell;
    platform::Vec3 rotation;
    platform::Vec3 localPos;
    platform::Vec3 scale{1, 1, 1};
    int info = 0;

    static void Describe(platform::TypeBuilder<tower_game_data>& type) {
        type.Field("ID", &tower_game_data::ID)
            .Field("unitID", &tower_game_data::unitID)
            .Field("campID", &tower_game_data::campID)
            .Field("level", &tower_game_data::level)
            .Field("cell", &tower_game_data::cell)
            .Field("rotation", &tower_game_data::rotation)
            .Field("localPos", &tower_game_data::localPos)
            .Field("scale", &tower_game_data::scale)
            .Field("info", &tower_game_data::info);
    }

    // Rounds the cell up, and leaves `ID` behind: towers are numbered when the level is built.
    static std::shared_ptr<SmallGame::UnitData> CopyTo(const tower_game_data& data);
    static std::shared_ptr<SmallGame::LevelData> CopyTo(std::span<const tower_game_data> layout);
    static tower_game_data CopyForm(const SmallGame::UnitData& unit);

    std::string ToString() const;
};
