/*
 * Assembles one battle's systems in a fixed running order and stops their updates once the context
 * has no Time() left. Setup and growth come first, then soldier movement and fighting, then the
 * sources of road orders, then the two systems that act on those orders, and last display data and
 * removal. The systems share one context through the help object, so a system sees what those
 * before it did in the same tick. Moving a line here changes the rules of the game.
 */
#include "Scripts/SmallGame/Battle/StartUp/GameServerFeature.h"

#include "Scripts/SmallGame/Battle/System/AI/OstrunAISystem.h"
#include "Scripts/SmallGame/Battle/System/AI/RandomAISystem.h"
#include "Scripts/SmallGame/Battle/System/CreateInitSystem.h"
#include "Scripts/SmallGame/Battle/System/DestorySystem.h"
#include "Scripts/SmallGame/Battle/System/Soldier/CheckAttackSystem.h"
#include "Scripts/SmallGame/Battle/System/Soldier/DealBattleSystem.h"
#include "Scripts/SmallGame/Battle/System/Soldier/DealMoveEndSystem.h"
#include "Scripts/SmallGame/Battle/System/Soldier/MoveTargetSystem.h"
#include "Scripts/SmallGame/Battle/System/TimeSystem.h"
#include "Scripts/SmallGame/Battle/System/Tower/CreateSoldierSystem.h"
#include "Scripts/SmallGame/Battle/System/Tower/LevelUpSystem.h"
#include "Scripts/SmallGame/Battle/System/Tower/LinkTowerSystem.h"
#include "Scripts/SmallGame/Battle/System/Tower/MagicCreateSystem.h"
#include "Scripts/SmallGame/Battle/System/Tower/MagicDealSystem.h"
#include "Scripts/SmallGame/Battle/System/Tower/RenderFlagSystem.h"
#include "Scripts/SmallGame/Battle/System/Tower/RenderLevelSystem.h"
#include "Scripts/SmallGame/Battle/System/Tower/TowerOrderSystem.h"
#include "Scripts/SmallGame/Display/System/CreateRenderSystem.h"
#include "Scripts/SmallGame/Display/System/RenderPosSystem.h"

namespace SmallGame {

GameServerFeature::GameServerFeature(const std::shared_ptr<IContexHelp>& help, SoldierViews views)
    : m_help(help) {
    Add<CreateInitSystem, LevelUpSystem>();
    Add<MoveTargetSystem, CreateSoldierSystem, DealMoveEndSystem, CheckAttackSystem, DealBattleSystem>();

    // Every road order given up to here, by a capture, an AI or a freeze, acts in the same tick.
    Add<RandomAISystem, OstrunAISystem, MagicCreateSystem, MagicDealSystem>();
    // These stay behind every source of orders above; placed earlier, they would leave an AI's
    // order waiting until the next tick.
    Add<TowerOrderSystem, LinkTowerSystem>();

    // The display sees the outcome of all rules, and the entities that are about to go.
    if (views == SoldierViews::Shown) Add<CreateRenderSystem, RenderPosSystem>();
    // Added whatever `views` says, so a battle without a screen runs these two as well.
    Add<RenderLevelSystem, RenderFlagSystem>();

    Add<DestorySystem, TimeSystem>();
}

void GameServerFeature::Update() {
    // Tested in each tick, so when a frame catches up several ticks, those after a teardown skip
    // the systems. PlayFeature still calls Clearup.
    if (m_help->Game().Time()) Feature::Update();
}

}  // namespace SmallGame
