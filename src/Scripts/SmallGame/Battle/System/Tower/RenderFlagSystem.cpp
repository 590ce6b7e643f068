/*
 * Passes the camp of each tower whose flag was set on to the display, which is told the tower by
 * its unit.
 */
#include "Scripts/SmallGame/Battle/System/Tower/RenderFlagSystem.h"

#include "Scripts/SmallGame/Battle/IntentUnit/IntentExtension.h"
#include "platform/core/Log.h"

namespace SmallGame {

using platform::Log;

void RenderFlagSystem::Execute(std::span<GameEntity* const> entitys) {
    const platform::Ref<IBattleDisplay>& display = IntentExtension::LevelData(m_help->Intent()).manager;
    for (const GameEntity* entity : entitys) {
        if (!entity) {
            Log::Error("Entity为空");
        } else if (!entity->GameTypeCom()) {
            Log::Error("Entity中GameTypeCom为空");
        } else if (entity->GameTypeCom()->GameType != SmallGameType::Tower) {
            // Soldiers carry a flag as well, so an entity of another kind is no error and is
            // skipped without a log. Testing this before the display keeps the last message to
            // towers.
            continue;
        } else if (!display) {
            Log::Error("小游戏Manager为空");
        } else {
            display->ChangeTowerCamp(m_help->Game().GetInfo(*entity).Unit, entity->FlagCom()->FlagType);
        }
    }
}

}  // namespace SmallGame
