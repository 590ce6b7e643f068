/*
 * Runs the level check on each tower of the group every tick, frozen ones included, so that hits
 * which only lowered a tower's experience are settled here.
 */
#include "Scripts/SmallGame/Battle/System/Tower/LevelUpSystem.h"

#include "Scripts/SmallGame/Battle/Utils/TowerUtils.h"

namespace SmallGame {

LevelUpSystem::LevelUpSystem(const std::shared_ptr<IContexHelp>& help)
    : BaseUpdateSystem(help),
      m_group(help->Game().GetGroup(GameMatcher::AllOf(
          {GameMatcher::Level, GameMatcher::CreateExp, GameMatcher::UID, GameMatcher::FlagType}))) {}

void LevelUpSystem::Update() {
    GameContex& contex = m_help->Game();
    for (GameEntity* tower : m_group.GetEntitys()) TowerUtils::DoLevelUpCheck(contex, *tower);
}

}  // namespace SmallGame
