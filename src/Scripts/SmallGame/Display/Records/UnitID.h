#pragma once

namespace SmallGame {

// The kinds of thing that the battle scene places. Levels and tables store them as plain numbers, and any
// number within a range is a kind of that range, so these convert to int.
struct UnitID {
    enum : int {
        None = 0,

        TowerInfantry = 1,
        TowerCavalry = 2,
        TowerRanged = 3,
        TowerSiege = 4,
        TowerFairy = 5,
        TowerMaster = 6,
        TowerMax = 100,

        Wall0 = 101,
        ObstacleMax = 150,

        Farmer = 151,
        Girl = 152,
        Vulla = 153,
        DecorationMax = 200,

        SoldierBu = 201,
        SoldierQi = 202,
        SoldierGong = 203,
        SoldierChe = 204,
        Line = 205,
        TipLine = 206,
        FingerTrail = 207,
        Soldier = 208,
        DelectIcon = 209,
        Effect = 210,
        TowerSkill = 211,
        SkillEffect = 212,
    };
};

// The kinds that have a footprint on the grid.
enum class UnitType { None, Tower, Obstacle };

// None is the neutral camp and Blue the player's.
enum class CampType { None, Blue, Red, Green, Yellow, Pink };

enum class TowerEffectType { Smoke, LevelUp, LevelDown };

}  // namespace SmallGame
