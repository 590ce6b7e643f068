/*
 * Builds the ten tables from the JSON that the loader gives for each name, then lets them resolve
 * their references. A failure in one table ends the whole construction, with the table's name
 * added to a `SerializationError` on its way out.
 */
#include "Scripts/Config/Gen/Tables.h"

#include <nlohmann/json.hpp>

#include "Scripts/Config/Gen/SerializationError.h"

namespace cfg {
namespace {

// `Table` can be neither copied nor moved, so the result is built straight in the member that it
// initialises.
template <class T>
T Load(const Tables::Loader& loader, std::string_view name) {
    try {
        return T(loader(name));
    } catch (SerializationError& error) {
        // Only this level knows the resource name. The error is caught by reference and rethrown
        // as the same object, so the row and key set further down survive.
        error.Table = name;
        throw;
    }
}

}  // namespace

Tables::Tables(const Loader& loader)
    : m_tbGlobal(Load<cfg::TbGlobal>(loader, "tbglobal")),
      m_tbItem(Load<cfg::TbItem>(loader, "tbitem")),
      m_tbDailyTask(Load<task::TbDailyTask>(loader, "task_tbdailytask")),
      m_towerGameLevelAsset(Load<tower_game_levelAsset>(loader, "tower_game_levelasset")),
      m_towerGameSoldierAsset(Load<tower_game_soldierAsset>(loader, "tower_game_soldierasset")),
      m_towerGameMagicTypeAsset(Load<tower_game_magic_typeAsset>(loader, "tower_game_magic_typeasset")),
      m_towerGameAtkAsset(Load<tower_game_atkAsset>(loader, "tower_game_atkasset")),
      m_towerGameStageSummaryAsset(
          Load<tower_game_stage_summaryAsset>(loader, "tower_game_stage_summaryasset")),
      m_towerGameTowerAsset(Load<tower_game_towerAsset>(loader, "tower_game_towerasset")),
      m_towerGameMagicLevelAsset(Load<tower_game_magic_levelAsset>(loader, "tower_game_magic_levelasset")) {
    // Runs last because a row is given the whole `Tables` and may look into any table, which must
    // be filled by then.
    ResolveRef();
}

// A new table needs its own line here. `Table` calls `ResolveRef` on the concrete row type, so a
// row that declares its own version hides the empty one of `RowBase`.
void Tables::ResolveRef() {
    m_tbGlobal.ResolveRef(*this);
    m_tbItem.ResolveRef(*this);
    m_tbDailyTask.ResolveRef(*this);
    m_towerGameLevelAsset.ResolveRef(*this);
    m_towerGameSoldierAsset.ResolveRef(*this);
    m_towerGameMagicTypeAsset.ResolveRef(*this);
    m_towerGameAtkAsset.ResolveRef(*this);
    m_towerGameStageSummaryAsset.ResolveRef(*this);
    m_towerGameTowerAsset.ResolveRef(*this);
    m_towerGameMagicLevelAsset.ResolveRef(*this);
}

}  // namespace cfg
