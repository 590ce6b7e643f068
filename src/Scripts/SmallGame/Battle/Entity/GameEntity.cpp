/*
 * Writes an entity's identity, kind, view and marker states. A value setter takes a component from
 * the pool, fills it and only then passes it to AddComponent, so the slot gets a component with
 * its new values in place. Marker states go through SetMarker, which fills or empties a slot and
 * writes no value.
 */
#include "Scripts/SmallGame/Battle/Entity/GameEntity.h"

#include <utility>

#include <fmt/core.h>

#include "Scripts/SmallGame/Battle/Compoent/AttackStateComponent.h"
#include "Scripts/SmallGame/Battle/Compoent/DestoryComponent.h"
#include "Scripts/SmallGame/Battle/Compoent/FrozenComponent.h"
#include "Scripts/SmallGame/Core/ComponentPool.h"
#include "platform/core/Log.h"

namespace SmallGame {

using Varnel::ComponentPool;

void GameEntity::SetUID(std::string uid) {
    auto com = ComponentPool::GetUnit<UIDComponent>();
    com->UID = std::move(uid);
    AddComponent(std::move(com));
}

void GameEntity::SetGameType(SmallGameType gt) {
    auto com = ComponentPool::GetUnit<GameTypeComponent>();
    com->GameType = gt;
    AddComponent(std::move(com));
}

void GameEntity::SetFlag(int flag) {
    auto com = ComponentPool::GetUnit<FlagTypeComponent>();
    com->FlagType = flag;
    AddComponent(std::move(com));
}

void GameEntity::SetSoldierType(int st) {
    auto com = ComponentPool::GetUnit<SoldierTypeComponent>();
    com->SoldierType = st;
    AddComponent(std::move(com));
}

void GameEntity::SetView(std::shared_ptr<SoldierInfo> view) {
    auto com = ComponentPool::GetUnit<ViewComponent>();
    com->View = std::move(view);
    AddComponent(std::move(com));
}

void GameEntity::SetBattlePk(std::string p1, std::string p2) {
    auto com = ComponentPool::GetUnit<BattlePkComponent>();
    com->ps1 = std::move(p1);
    com->ps2 = std::move(p2);
    AddComponent(std::move(com));
}

// The body stands here and not in the header, so a marker setter in another source file could not
// instantiate it.
template <class TMarker>
void GameEntity::SetMarker(bool isSet) {
    if (isSet) {
        // Setting a marker that is already set still takes a new component from the pool and goes
        // through AddComponent again.
        AddComponent(ComponentPool::GetUnit<TMarker>());
    } else {
        RemoveComponent(TMarker::kId);
    }
}

void GameEntity::SetIsDestory(bool isDestory) {
    SetMarker<DestoryComponent>(isDestory);
}

void GameEntity::SetIsInAttack(bool isInAttack) {
    SetMarker<AttackStateComponent>(isInAttack);
}

void GameEntity::SetIsFrozen(bool isFrozen) {
    // Logged at each call, even when the entity is already in the state asked for.
    platform::Log::Info(fmt::format("{}{}", isFrozen ? "开启冰冻" : "关闭冰冻", CreateID()));
    SetMarker<FrozenComponent>(isFrozen);
}

}  // namespace SmallGame
