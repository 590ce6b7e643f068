#pragma once

#include <string>

#include "Scripts/SmallGame/Battle/Tools/LayerIntent.h"

namespace SmallGame {

// The bonuses that hold for a whole battle, each as a fraction: 0.2 is a fifth more.
struct BuffIntent : IIntentUnit {
    // The player's: entered by hand, for the difficulty, and one for production alone.
    float CreateBuff = 0;
    float CreateBuff_Start = 0;
    float CreateBuff_Girl = 0;
    // The opponents'.
    float EnemyDeBuff = 0;
    // The player's bonus of the day.
    float DayBuff = 0;

    // The factors on the player's growth and production, then on the opponents'.
    float GetMyUpBuff() const { return DayBuff + (CreateBuff + CreateBuff_Start + 1); }
    float GetAllBuff() const { return DayBuff + (CreateBuff + CreateBuff_Start + CreateBuff_Girl + 1); }
    float GetEnemyBuff() const { return EnemyDeBuff + 1; }
    float GetALlDeBuff() const { return EnemyDeBuff + 1; }

    std::string ShowLog() const;
};

}  // namespace SmallGame
