#pragma once

#include "Scripts/SmallGame/Core/IComponent.h"

namespace SmallGame {

// The ids of the battle's component kinds, which are also their slots in an entity.
enum class ComponentType {
    UID,
    Pos,
    GameType,
    Time,
    Level,
    Exp,
    CreateExp,
    Flag,
    SoldierType,
    LinkRoads,
    CreateSoldier,
    Dir,
    Heal,
    SetLink,
    LinePoint,
    MoveSpeed,
    RoadID,
    MoveTarget,
    MoveCount,
    View,
    Destroy,
    AttackState,
    BattlePk,
    RandomAI,
    LevelLimit,
    OstrunAI,
    AIViewTick,
    Buff,
    Frozen,
};

constexpr int kComponentTypeCount = static_cast<int>(ComponentType::Frozen) + 1;

// The base of the one class of each kind. Beside each class X stands IX, the read-only form in which an
// entity shows it: a change goes through a setter of GameEntity, so that groups, collectors and indexes see
// it.
template <ComponentType Type>
struct GameComponent : Varnel::IComponent {
    static constexpr int kId = static_cast<int>(Type);

    int ComType() const final { return kId; }
    void Clear() override {}
};

}  // namespace SmallGame
