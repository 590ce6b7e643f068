/*
 * Writes the components that concern place and movement, one slot for each setter. Position,
 * direction, speed, target and count are independent: setting one leaves the others as they were.
 */
#include <utility>

#include "Scripts/SmallGame/Battle/Entity/GameEntity.h"
#include "Scripts/SmallGame/Core/ComponentPool.h"

namespace SmallGame {

using Varnel::ComponentPool;

// The vector is copied into the component, so a caller that changes its own copy later must call
// this again to move the entity.
void GameEntity::SetPos(platform::Vec3 pos) {
    auto com = ComponentPool::GetUnit<PosComponent>();
    com->Pos = pos;
    AddComponent(std::move(com));
}

void GameEntity::SetDir(platform::Vec3 dir) {
    auto com = ComponentPool::GetUnit<DirComponent>();
    com->MoveDir = dir;
    AddComponent(std::move(com));
}

void GameEntity::SetMoveSpeed(float speed) {
    auto com = ComponentPool::GetUnit<MoveSpeedComponent>();
    com->Speed = speed;
    AddComponent(std::move(com));
}

// Sets the target only; position and direction have their own setters.
void GameEntity::SetMoveTarget(platform::Vec3 sp, platform::Vec3 dp, bool isMoveEnd) {
    auto com = ComponentPool::GetUnit<MoveTargetComponent>();
    com->Sp = sp;
    com->Dp = dp;
    com->IsEnd = isMoveEnd;
    AddComponent(std::move(com));
}

void GameEntity::SetMoveCount(int count) {
    auto com = ComponentPool::GetUnit<MoveCountComponent>();
    com->MoveCount = count;
    AddComponent(std::move(com));
}

}  // namespace SmallGame
