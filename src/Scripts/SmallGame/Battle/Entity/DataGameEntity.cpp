/*
 * Implements the setters for a tower's growth, a soldier's health and magic effects. Each fills a
 * component and passes its ownership to AddComponent. Most take the component from the pool, where
 * the empty base Clear resets nothing, so a setter must assign every field.
 */
#include <memory>
#include <utility>

#include <fmt/core.h>

#include "Scripts/SmallGame/Battle/Entity/GameEntity.h"
#include "Scripts/SmallGame/Core/ComponentPool.h"
#include "platform/core/Log.h"

namespace SmallGame {

using Varnel::ComponentPool;

void GameEntity::SetLevel(int lv) {
    auto com = ComponentPool::GetUnit<LevelComponent>();
    com->Level = lv;
    // Attached before the level itself, so code that reacts to the new level already finds the
    // matching limit. SetLevel(3) leaves both at 3, whereas SetLevelLimit alone would part them.
    SetLevelLimit(lv);
    AddComponent(std::move(com));
}

void GameEntity::SetLevelLimit(int limit) {
    auto com = ComponentPool::GetUnit<LevelLimitComponent>();
    com->MaxLevel = limit;
    AddComponent(std::move(com));
}

void GameEntity::SetExp(float exp) {
    auto com = ComponentPool::GetUnit<ExpComponent>();
    com->Exp = exp;
    AddComponent(std::move(com));
}

void GameEntity::SetCreateExp(int tick, float addExp) {
    auto com = ComponentPool::GetUnit<CreateExpComponent>();
    com->Tick = tick;
    com->AddExp = addExp;
    AddComponent(std::move(com));
}

void GameEntity::SetCreateSoldier(int tick) {
    auto com = ComponentPool::GetUnit<CreateSoldierComponent>();
    com->Tick = tick;
    AddComponent(std::move(com));
}

void GameEntity::SetHeal(float heal) {
    auto com = ComponentPool::GetUnit<HealComponent>();
    com->CurHeal = heal;
    AddComponent(std::move(com));
}

void GameEntity::SetBuff(SgBuffType bt, std::string target, int tick) {
    // Logged first, because the move below takes the text out of target.
    platform::Log::Info(fmt::format("设置Buff{}  {}  {}", NameOf(bt), target, tick));
    // Allocated new instead of taken from the pool, so its fields start at their defaults.
    auto com = std::make_unique<BuffComponent>();
    com->BuffType = bt;
    com->Target = std::move(target);
    com->Tick = tick;
    AddComponent(std::move(com));
}

}  // namespace SmallGame
