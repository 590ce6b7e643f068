/*
 * Republishes component ids as plain ints, so that a matcher can be written as a short list of
 * names, as GameContex does with AllOf and Time to find the clock. The values come from
 * ComponentType, the same enum that GameEntity uses to ask for a slot, so matchers and entities
 * agree on the numbers.
 */
#pragma once

#include "Scripts/SmallGame/Battle/Compoent/GameComponent.h"
#include "Scripts/SmallGame/Battle/Entity/GameEntity.h"
#include "Scripts/SmallGame/Core/Matcher.h"

namespace SmallGame {

// The matcher of battle entities, with the component ids that systems build their matchers from.
class GameMatcher : public Varnel::Matcher<GameEntity> {
public:
    // Cast from the enum and not written as a number, so a reordered ComponentType carries over
    // here by itself.
    static constexpr int UID = static_cast<int>(ComponentType::UID);
    static constexpr int Pos = static_cast<int>(ComponentType::Pos);
    static constexpr int GameType = static_cast<int>(ComponentType::GameType);
    static constexpr int Time = static_cast<int>(ComponentType::Time);
    static constexpr int Level = static_cast<int>(ComponentType::Level);
    static constexpr int CreateExp = static_cast<int>(ComponentType::CreateExp);
    // The enum calls this one Flag; the name here follows FlagTypeComponent.
    static constexpr int FlagType = static_cast<int>(ComponentType::Flag);
    static constexpr int LinkRoads = static_cast<int>(ComponentType::LinkRoads);
    static constexpr int CreateSoldier = static_cast<int>(ComponentType::CreateSoldier);
    static constexpr int Dir = static_cast<int>(ComponentType::Dir);
    static constexpr int SetLink = static_cast<int>(ComponentType::SetLink);
    static constexpr int LinePoint = static_cast<int>(ComponentType::LinePoint);
    static constexpr int RoadID = static_cast<int>(ComponentType::RoadID);
    static constexpr int MoveTarget = static_cast<int>(ComponentType::MoveTarget);
    static constexpr int MoveCount = static_cast<int>(ComponentType::MoveCount);
    static constexpr int View = static_cast<int>(ComponentType::View);
    static constexpr int Destroy = static_cast<int>(ComponentType::Destroy);
    static constexpr int AttackState = static_cast<int>(ComponentType::AttackState);
    static constexpr int BattlePk = static_cast<int>(ComponentType::BattlePk);
    // GameEntity has no named getter for the two AI components, nor for Time, so they are reached
    // by id.
    static constexpr int RandomAI = static_cast<int>(ComponentType::RandomAI);
    static constexpr int OstrunAI = static_cast<int>(ComponentType::OstrunAI);
    static constexpr int Buff = static_cast<int>(ComponentType::Buff);
    static constexpr int Frozen = static_cast<int>(ComponentType::Frozen);
};

}  // namespace SmallGame
