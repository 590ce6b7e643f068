#pragma once

#include "levels/Stage.h"
#include "levels/play/Players.h"

namespace levels {

constexpr float kLongestBattle = 300;

struct Outcome {
    enum class End { Won, Lost, Undecided };

    End Result = End::Undecided;
    float Seconds = 0;
    // Whether any tower that the player held at the start changed hands.
    bool LostAHome = false;

    bool IsWon() const { return Result == End::Won; }
};

// Plays a level on the game's simulation, against its AI and with the scene's lines of sight, but unseen.
// The same level and player always give the same outcome.
Outcome Play(const Survey& level, const Player& player, float secondsAllowed = kLongestBattle);

}  // namespace levels
