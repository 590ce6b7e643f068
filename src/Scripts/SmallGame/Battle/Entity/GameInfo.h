#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_set.h>

#include "platform/core/Math.h"

namespace SmallGame {

struct UnitData;

// The magic that acts on a tower.
struct BuffData {
    // Added to the player's production and growth factors, when the tower's rates are next computed.
    float BuffCreateSpeed = 0;
    float BuffUpSpeed = 0;
    // Taken off the tower's defence factor.
    float BuffDefenseVal = 0;

    void Clear() { *this = {}; }
};

// The side record of a tower or a soldier: the values that no group or index has to follow.
struct GameInfo {
    // On a vector, so that an empty one allocates nothing.
    using UidSet = tsl::ordered_set<std::string, std::hash<std::string>, std::equal_to<std::string>,
                                    std::allocator<std::string>, std::vector<std::string>>;

    // The ticks between two soldiers of a tower.
    int CreateSoldierTick = 0;
    // The experience that fills the level below, and the current one.
    float PreMaxExp = 0;
    float MaxExp = 1;
    int MaxLevel = 0;
    // A tower's centre, where soldiers start and arrive.
    platform::Vec3 SpPos;
    platform::Vec3 DpPos;
    platform::Vec3 Dir;
    int SoldierType = 0;
    // What a soldier does to a soldier, to an enemy tower and for a friendly one.
    int Attack = 0;
    int AttackToTower = 0;
    int GoTowerPower = 0;
    // Factors on the siege damage a tower takes, and on its production.
    float TowerDefensePower = 0;
    float TowerCreatePower = 0;
    // In hundredths of a unit a tick.
    float MoveSpeed = 0;
    float MaxHeal = 0;
    // The road whose turn is next.
    int EnterIndex = 0;
    // A tower's level unit; for a soldier, that of the tower which first made it.
    std::shared_ptr<UnitData> Unit;
    // The towers that have a road into this one.
    UidSet InLink;
    // The camp of the last enemy soldier that hit the tower.
    int LastAttackFlag = 0;
    bool useStTime = false;
    BuffData Buff;
};

}  // namespace SmallGame
