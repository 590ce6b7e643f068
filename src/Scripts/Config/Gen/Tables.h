/*
 * Owns the ten configuration tables by value and hands out references to them. The constructor
 * does all the loading, so an object that exists has every table filled, and the references last
 * as long as that object does. As `Table` forbids copying, `Tables` cannot be copied either.
 */
#pragma once

#include <functional>
#include <string_view>

#include "Scripts/Config/Custom/tower_game_levelAsset.h"
#include "Scripts/Config/Custom/tower_game_magic_levelAsset.h"
#include "Scripts/Config/Custom/tower_game_stage_summaryAsset.h"
#include "Scripts/Config/Custom/tower_game_towerAsset.h"
#include "Scripts/Config/Gen/Rows/DailyTask.h"
#include "Scripts/Config/Gen/Rows/Global.h"
#include "Scripts/Config/Gen/Rows/Item.h"
#include "Scripts/Config/Gen/Rows/tower_game_atkProperty.h"
#include "Scripts/Config/Gen/Rows/tower_game_magic_typeProperty.h"
#include "Scripts/Config/Gen/Rows/tower_game_soldierProperty.h"
#include "Scripts/Config/Gen/Table.h"

namespace cfg {

using TbGlobal = Table<Global>;
using TbItem = Table<Item>;
namespace task {
using TbDailyTask = Table<DailyTask>;
}
using tower_game_soldierAsset = Table<tower_game_soldierProperty>;
using tower_game_magic_typeAsset = Table<tower_game_magic_typeProperty>;
using tower_game_atkAsset = Table<tower_game_atkProperty>;

// The ten configuration tables, loaded together.
class Tables {
public:
    // Gives the parsed JSON of a resource name.
    using Loader = std::function<platform::Json(std::string_view name)>;

    // Calls the loader once for each table and does not keep it. Malformed data comes out as a
    // `SerializationError` that names the table.
    explicit Tables(const Loader& loader);

    // The return type is written with `cfg::` because inside the class the plain name `TbGlobal`
    // means this method, not the table type.
    cfg::TbGlobal& TbGlobal() { return m_tbGlobal; }
    cfg::TbItem& TbItem() { return m_tbItem; }
    task::TbDailyTask& TbDailyTask() { return m_tbDailyTask; }
    tower_game_levelAsset& TowerGameLevelAsset() { return m_towerGameLevelAsset; }
    tower_game_soldierAsset& TowerGameSoldierAsset() { return m_towerGameSoldierAsset; }
    tower_game_magic_typeAsset& TowerGameMagicTypeAsset() { return m_towerGameMagicTypeAsset; }
    tower_game_atkAsset& TowerGameAtkAsset() { return m_towerGameAtkAsset; }
    tower_game_stage_summaryAsset& TowerGameStageSummaryAsset() { return m_towerGameStageSummaryAsset; }
    tower_game_towerAsset& TowerGameTowerAsset() { return m_towerGameTowerAsset; }
    tower_game_magic_levelAsset& TowerGameMagicLevelAsset() { return m_towerGameMagicLevelAsset; }

private:
    void ResolveRef();

    // Members are initialised in the order they are declared here, whatever the order of the
    // constructor's list, so this is also the order in which the resources are loaded and in which
    // the first faulty one is found.
    cfg::TbGlobal m_tbGlobal;
    cfg::TbItem m_tbItem;
    task::TbDailyTask m_tbDailyTask;
    // The `datas` of its rows stay empty until this table's `Init` has run; `Tables` itself does
    // not call it.
    tower_game_levelAsset m_towerGameLevelAsset;
    tower_game_soldierAsset m_towerGameSoldierAsset;
    tower_game_magic_typeAsset m_towerGameMagicTypeAsset;
    tower_game_atkAsset m_towerGameAtkAsset;
    tower_game_stage_summaryAsset m_towerGameStageSummaryAsset;
    tower_game_towerAsset m_towerGameTowerAsset;
    tower_game_magic_levelAsset m_towerGameMagicLevelAsset;
};

}  // namespace cfg
