/*
 * Passes each tower's level on to the display. The level is read when the system runs, so several
 * changes before that show as the last one.
 */
#include "Scripts/SmallGame/Battle/System/Tower/RenderLevelSystem.h"

#include "Scripts/SmallGame/Battle/IntentUnit/IntentExtension.h"

namespace SmallGame {

void RenderLevelSystem::Execute(std::span<GameEntity* const> entitys) {
    const platform::Ref<IBattleDisplay>& display = IntentExtension::LevelData(m_help->Intent()).manager;
    for (const GameEntity* tower : entitys)
        display->ChangeTowerLevel(m_help->Game().GetInfo(*tower).Unit, tower->LevelCom()->Level);
}

}  // namespace SmallGame
