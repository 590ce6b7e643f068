/*
 * Takes down the view of each marked entity, by the "die" animation if it is still flagged as in a
 * duel and at once otherwise, then clears its side record and destroys the entity.
 */
#include "Scripts/SmallGame/Battle/System/DestorySystem.h"

#include "Scripts/SmallGame/Battle/Entity/EntityExtension.h"
#include "Scripts/SmallGame/Battle/IntentUnit/IntentExtension.h"

namespace SmallGame {

void DestorySystem::Execute(std::span<GameEntity* const> entitys) {
    const platform::Ref<IBattleDisplay>& display = IntentExtension::LevelData(m_help->Intent()).manager;
    for (GameEntity* entity : entitys) {
        // Only a soldier that has fallen is still in its duel by now.
        if (entity->ViewCom() && entity->IsInAttack()) {
            display->DestroySoldierByAni(entity->ViewCom()->View, "die");
        } else if (entity->ViewCom()) {
            display->DestroySoldierImmediate(entity->ViewCom()->View);
        }
        // Entities without a view, such as spent duel requests, come here too. The record is
        // cleared first because it is found through the entity.
        EntityExtension::ClearGameInfo(*entity);
        entity->Destory();
    }
}

}  // namespace SmallGame
