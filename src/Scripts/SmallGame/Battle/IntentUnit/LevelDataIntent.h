#pragma once

#include <memory>
#include <vector>

#include "Scripts/SmallGame/Battle/IntentUnit/IBattleDisplay.h"
#include "Scripts/SmallGame/Battle/Tools/LayerIntent.h"
#include "platform/core/Ref.h"

namespace cfg {
struct tower_game_stage_summaryProperty;
}

namespace SmallGame {

// The level as the display hands it to the simulation.
struct LevelDataIntent : IIntentUnit {
    std::vector<std::shared_ptr<UnitData>> levelData;
    int TowerCount = 0;
    platform::Ref<IBattleDisplay> manager;
    // The settings of a stage; the game's levels have none.
    const cfg::tower_game_stage_summaryProperty* pro = nullptr;
    // The scored AI's reaction time in ticks, unless the stage gives one.
    float Speed = 0;
    int LoseTime = 0;

    // Whether the stage has a tower send a soldier right after each link.
    bool GetIsImme() const;
};

}  // namespace SmallGame
