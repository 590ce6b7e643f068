/*
 * Picks the soldiers out of the entities that the base system reports and asks the display manager
 * for a view of each, built from the soldier's unit, flag, position, direction and road point.
 */
#include "Scripts/SmallGame/Display/System/CreateRenderSystem.h"

#include "Scripts/SmallGame/Battle/IntentUnit/IntentExtension.h"
#include "Scripts/SmallGame/Display/Manager.h"

namespace SmallGame {

void CreateRenderSystem::Execute(std::span<GameEntity* const> entitys) {
    // Any other display has no scene to show soldiers in.
    const auto manager = IntentExtension::LevelData(m_help->Intent()).manager.As<Manager>();
    if (!manager) return;
    for (GameEntity* entity : entitys) {
        if (entity->GameTypeCom()->GameType != SmallGameType::Soldier) continue;
        // Filter checks position and direction alone, so a soldier must also have its flag and
        // road point by now.
        entity->SetView(manager->CreateSoldierUnit(m_help->Game().GetInfo(*entity).Unit,
                                                   entity->FlagCom()->FlagType, entity->PosCom()->Pos,
                                                   entity->DirCom()->MoveDir, entity->LinePointCom()->Dp));
    }
}

}  // namespace SmallGame
