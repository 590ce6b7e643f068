/*
 * Sets up the battle from the level data: first a tower for each unit that is one, then a
 * controller entity for each camp found among them. The controllers are what the AI systems look
 * for, so this decides which camps the machine plays. The level data and its `manager` must be on
 * the blackboard before OnInit runs.
 */
#include "Scripts/SmallGame/Battle/System/CreateInitSystem.h"

#include <algorithm>
#include <utility>

#include "Scripts/SmallGame/Battle/Compoent/OstrunAIComponent.h"
#include "Scripts/SmallGame/Battle/IntentUnit/IntentExtension.h"
#include "Scripts/SmallGame/Battle/Utils/TowerUtils.h"
#include "Scripts/SmallGame/Core/ComponentPool.h"
#include "Scripts/SmallGame/Fix/UnitData.h"
#include "platform/core/Runtime.h"
#include "platform/core/text/NumberText.h"

namespace SmallGame {

CreateInitSystem::Switches& CreateInitSystem::Current() {
    return platform::Runtime::Slot<Switches>();
}

void CreateInitSystem::OnInit() {
    const std::vector<int> camps = CreateTowers();
    // A tutorial level gets its towers but no controllers, so the AI systems find no camp to play.
    if (IntentExtension::Novice(m_help->Intent()).Level > 0) return;
    for (const int camp : camps) CreateController(camp);
}

std::vector<int> CreateInitSystem::CreateTowers() {
    GameContex& contex = m_help->Game();
    LevelDataIntent& level = IntentExtension::LevelData(m_help->Intent());
    std::vector<int> camps;
    // Counted afresh, so units that are not towers are left out of the total.
    level.TowerCount = 0;
    for (const std::shared_ptr<UnitData>& unit : level.levelData) {
        const platform::Vec3 centre = level.manager->GetTowerCenterPos(unit);
        if (!level.manager->IsTower(unit->unitID)) continue;

        // The unit's ID, written as text, becomes the UID by which road orders name the tower.
        const GameEntity& tower = TowerUtils::CreateTower(contex, platform::NumberText::Write(unit->ID),
                                                          centre, unit->level, unit->unitID, unit->campID);
        contex.GetInfo(tower).Unit = unit;
        // Each camp is listed once, in order of first appearance, and so gets a single controller.
        if (std::ranges::find(camps, unit->campID) == camps.end()) camps.push_back(unit->campID);
        ++level.TowerCount;
    }
    return camps;
}

void CreateInitSystem::CreateController(int camp) {
    GameEntity& controller = m_help->Game().CreateEntity();
    // Camps up to `kPlayerCamp` get a controller without the marker, and so does every camp while
    // the switch for all lines is on; OstrunAISystem then leaves them alone.
    if (camp > kPlayerCamp && !IsOpenAllLine()) {
        auto marker = Varnel::ComponentPool::GetUnit<OstrunAIComponent>();
        // OstrunAISystem builds the plain core for 0 and the variant for 1.
        marker->UseAI = 0;
        controller.AddComponent(std::move(marker));
    }
    // OstrunAISystem's group needs both marker and flag, so a marked controller matches only from
    // here on.
    controller.SetFlag(camp);
}

}  // namespace SmallGame
